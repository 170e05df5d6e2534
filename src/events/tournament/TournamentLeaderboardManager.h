#pragma once

#include "events/leaderboard/LeaderboardBase.h"

/// The board of the event whose panel is open.
class TournamentLeaderboardManager : public LeaderboardBase, public SceneSingleton<TournamentLeaderboardManager> {
public:
    TournamentLeaderboardManager();

    Task<> GetLeaderboard();
};

BOOST_DESCRIBE_STRUCT(TournamentLeaderboardManager, (), (GetLeaderboard))
