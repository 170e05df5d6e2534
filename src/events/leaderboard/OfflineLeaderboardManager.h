#pragma once

#include "events/leaderboard/LeaderboardBase.h"

/// The running board of the chosen league and period. It asks the server only while its screen shows.
class OfflineLeaderboardManager : public LeaderboardBase, public SceneSingleton<OfflineLeaderboardManager> {
public:
    static inline Event<LeagueType, LeaderPeriodType> OnChange;

    OfflineLeaderboardManager();

    Task<> GetLeaderboard();

private:
    Task<> SetLeagueType(LeagueType type);
    Task<> SetLeaderPeriodType(LeaderPeriodType type);

    LeagueType _leagueType = LeagueType::StarsLeague;
    LeaderPeriodType _leaderPeriodType = LeaderPeriodType::Weekly;
};

BOOST_DESCRIBE_STRUCT(OfflineLeaderboardManager, (), (GetLeaderboard))
