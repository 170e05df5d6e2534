/*
 * Declares the board of past winners, which loads when asked to rather than on each menu change.
 */
#pragma once

#include "events/leaderboard/LeaderboardBase.h"

/// Last period's winners of the chosen league.
class OfflineLeaderboardHistoryManager : public LeaderboardBase,
                                         public SceneSingleton<OfflineLeaderboardHistoryManager> {
public:
    OfflineLeaderboardHistoryManager();

    Task<> GetLeaderboard();
    void Close() { view.panel = false; }

private:
    void SetLeaderPeriodType(LeaderPeriodType type);

    // Matches the league menu's opening choice, which raises no event and so would not correct a
    // different value here.
    LeagueType _leagueType = LeagueType::StarsLeague;
    LeaderPeriodType _leaderPeriodType = LeaderPeriodType::Weekly;
};

BOOST_DESCRIBE_STRUCT(OfflineLeaderboardHistoryManager, (), (GetLeaderboard, Close))
