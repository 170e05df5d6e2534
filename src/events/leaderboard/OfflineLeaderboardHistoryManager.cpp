/*
 * Shows who won the previous period of the league chosen in the menus. The menu events merely
 * record the choice and set the title; nothing is fetched until GetLeaderboard is called. That
 * call hands Show a key, the prizes and a fetch function, then opens the panel.
 */
#include "events/leaderboard/OfflineLeaderboardHistoryManager.h"

#include "events/leaderboard/LeaderboardMenus.h"
#include "events/leaderboard/LeaguePrizes.h"

namespace {

Task<std::optional<LeaderboardData>> FetchWinners(LeagueType league, LeaderPeriodType period)
{
    const auto rows = co_await RequestToGetTop10History::Request(league, period);
    if (!rows)
        co_return std::nullopt;
    co_return LeaderboardData{*rows, std::nullopt};
}

} // namespace

OfflineLeaderboardHistoryManager::OfflineLeaderboardHistoryManager()
{
    Listen(LeaderboardLeagueTypeMenuManager::OnSelectLeagueType, [this](LeagueType type) { _leagueType = type; });
    Listen(LeaderboardPeriodTypeMenuManager::OnSelectLeaderPeriodType,
           &OfflineLeaderboardHistoryManager::SetLeaderPeriodType);
}

void OfflineLeaderboardHistoryManager::SetLeaderPeriodType(LeaderPeriodType type)
{
    _leaderPeriodType = type;
    view.title = type == LeaderPeriodType::Weekly    ? "برندگان هفته قبل"
                 : type == LeaderPeriodType::Monthly ? "برندگان ماه قبل"
                                                     : "برندگان فصل قبل";
}

Task<> OfflineLeaderboardHistoryManager::GetLeaderboard()
{
    // bind_front copies the league and period, so a later menu choice cannot alter a fetch that is
    // already bound.
    co_await Show(KeyOf(_leagueType, _leaderPeriodType), LeaguePrizes(_leagueType, _leaderPeriodType),
                  std::bind_front(FetchWinners, _leagueType, _leaderPeriodType));
    // Set after Show has finished, so this call does not open the panel while the winners are
    // still being fetched.
    view.panel = true;
}
