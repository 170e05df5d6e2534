/*
 * Creates the components for competitions, season matches, career statistics and energy. They take
 * no arguments, so what their order decides is who hears an event first: SeasonReferenceData and
 * DataManager_League stand ahead of SeasonManager, and the panels for standings, scorers and
 * brackets stand behind it.
 */
#include "app/scene/GameScene.h"

#include "economy/energy/BuyEnergyManager.h"
#include "economy/energy/EnergyManager.h"
#include "engine/scene/Scene.h"
#include "season/aftermatch/CompetitionFinishRewards.h"
#include "season/aftermatch/MatchSquadExpManager.h"
#include "season/career/CareerStatsUI.h"
#include "season/flow/NationalTeamSelector.h"
#include "season/flow/SeasonManager.h"
#include "season/reference/SeasonReferenceData.h"
#include "season/screens/CompetitionGameButtonsManager.h"
#include "season/screens/LeagueCompetitionManager.h"
#include "season/screens/LeagueSelection.h"
#include "season/screens/NextMatchPanel.h"
#include "season/screens/UserMatchesListPanel.h"
#include "season/stats/BracketPanel.h"
#include "season/stats/CompetitionDataPanel.h"
#include "season/stats/CompetitionMenuButtonManager.h"
#include "season/stats/CompetitionTitlesHandler.h"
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
    scene.Add<SeasonManager>();
    scene.Add<NationalTeamSelector>();
    scene.Add<LeagueSelection>();
    scene.Add<LeagueCompetitionManager>();
    scene.Add<NextMatchPanel>();
    scene.Add<UserMatchesListPanel>();
    scene.Add<CompetitionGameButtonsManager>();
    scene.Add<CompetitionFinishRewards>();
    scene.Add<MatchSquadExpManager>();
    // The two energy components come from the economy headers but are created here, in the group
    // just before AddEconomyComponents, so they are ahead of the shop for a shared event.
    scene.Add<EnergyManager>();
    scene.Add<BuyEnergyManager>();
    scene.Add<CareerStatsUI>();
    scene.Add<CompetitionMenuButtonManager>();
    scene.Add<CompetitionDataPanel>();
    scene.Add<CompetitionTitlesHandler>();
    scene.Add<LeagueStandingsPanel>();
    // Goal scorers and assist providers are two components, although the includes name a single
    // ScorersPanels.h.
    scene.Add<GoalScorersPanel>();
    scene.Add<AssistProvidersPanel>();
    scene.Add<BracketPanel>();
    scene.Add<TournamentGroupListPanel>();
}
