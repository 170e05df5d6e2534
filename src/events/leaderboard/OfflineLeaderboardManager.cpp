/*
 * Loads the running leaderboard when the league, the period or the shown canvas changes. All three
 * routes store their change first and end in GetLeaderboard, which does nothing unless the
 * Standing canvas is open. After Show, OnChange passes the league and period on to dependants such
 * as the special prizes.
 */
#include "events/leaderboard/OfflineLeaderboardManager.h"

#include "events/leaderboard/LeaderboardMenus.h"
#include "events/leaderboard/LeaguePrizes.h"
#include "shell/navigation/CanvasManager.h"

OfflineLeaderboardManager::OfflineLeaderboardManager()
{
    Listen(LeaderboardLeagueTypeMenuManager::OnSelectLeagueType, &OfflineLeaderboardManager::SetLeagueType);
    Listen(LeaderboardPeriodTypeMenuManager::OnSelectLeaderPeriodType, &OfflineLeaderboardManager::SetLeaderPeriodType);
    Listen(CanvasManager::OnCanvasShown, [this](CanvasType type) {
        // Has to be set before GetLeaderboard, which reads it to decide whether to load.
        view.panel = type == CanvasType::Standing;
        return GetLeaderboard();
    });
}

Task<> OfflineLeaderboardManager::SetLeagueType(LeagueType type)
{
    _leagueType = type;
    return GetLeaderboard();
}

Task<> OfflineLeaderboardManager::SetLeaderPeriodType(LeaderPeriodType type)
{
    _leaderPeriodType = type;
    return GetLeaderboard();
}

Task<> OfflineLeaderboardManager::GetLeaderboard()
{
    // Choices made while the board is hidden stay in the fields and take effect when the Standing
    // canvas opens.
    if (!view.panel)
        co_return;
    co_await Show(KeyOf(_leagueType, _leaderPeriodType), LeaguePrizes(_leagueType, _leaderPeriodType),
                  std::bind_front(GetOfflineLeaderboard::Request, _leagueType, _leaderPeriodType));
    OnChange.Raise(_leagueType, _leaderPeriodType);
}
