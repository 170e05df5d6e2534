/*
 * Creates the leaderboard, tournament and football raid components, in three groups that pass
 * nothing to one another. BuildGameScene calls it last, so for an event that other features listen
 * to as well, these components hear it after the rest.
 */
#include "app/scene/GameScene.h"

#include "engine/scene/Scene.h"
#include "events/leaderboard/LeaderboardConditionsManager.h"
#include "events/leaderboard/LeaderboardMenus.h"
#include "events/leaderboard/LeaderboardRemainingTime.h"
#include "events/leaderboard/LeaderboardRewardsManager.h"
#include "events/leaderboard/LeaderboardTicketManager.h"
#include "events/leaderboard/OfflineLeaderboardHistoryManager.h"
#include "events/leaderboard/OfflineLeaderboardManager.h"
#include "events/raid/FootballRaidController.h"
#include "events/raid/FootballRaidFinish.h"
#include "events/tournament/TournamentLeaderboardManager.h"
#include "events/tournament/TournamentLoader.h"
#include "events/tournament/TournamentManager.h"
#include "events/tournament/TournamentReward.h"

void AddContestsComponents(Scene& scene)
{
    // The two menus are added before OfflineLeaderboardManager and so are ahead of it for a shared
    // event.
    scene.Add<LeaderboardLeagueTypeMenuManager>();
    scene.Add<LeaderboardPeriodTypeMenuManager>();
    scene.Add<OfflineLeaderboardManager>();
    scene.Add<OfflineLeaderboardHistoryManager>();
    scene.Add<LeaderboardRemainingTime>();
    scene.Add<LeaderboardConditionsManager>();
    scene.Add<LeaderboardRewardsManager>();
    scene.Add<LeaderboardTicketManager>();

    scene.Add<TournamentManager>();
    scene.Add<TournamentLoader>();
    scene.Add<TournamentReward>();
    scene.Add<TournamentLeaderboardManager>();

    // FootballRaidManager and FootballRaidsMenuManager have no header of their own name among the
    // includes.
    scene.Add<FootballRaidManager>();
    scene.Add<FootballRaidController>();
    scene.Add<FootballRaidsMenuManager>();
    scene.Add<FootballRaidFinish>();
}
