#include "app/scene/GameScene.h"

#include "engine/scene/Scene.h"
#include "season/career/CareerStatsUI.h"
#include "season/reference/SeasonReferenceData.h"
#include "season/stats/BracketPanel.h"
#include "season/stats/CompetitionDataPanel.h"
#include "season/stats/CompetitionMenuButtonManager.h"
#include "season/stats/LeagueStandingsPanel.h"
#include "season/stats/ScorersPanels.h"
#include "season/stats/TournamentGroupListPanel.h"
#include "season/store/DataManager_League.h"
#include "season/tow/TOWPanel.h"

void AddSeasonComponents(Scene& scene)
{
    scene.Add<SeasonReferenceData>();
    scene.Add<TOWPanel>();
    scene.Add<DataManager_League>();
    scene.Add<CareerStatsUI>();
    scene.Add<CompetitionMenuButtonManager>();
    scene.Add<CompetitionDataPanel>();
    scene.Add<LeagueStandingsPanel>();
    scene.Add<GoalScorersPanel>();
    scene.Add<AssistProvidersPanel>();
    scene.Add<BracketPanel>();
    scene.Add<TournamentGroupListPanel>();
}
