#pragma once

#include "core/model/CompetitionEnums.h"
#include "core/model/EventEnums.h"
#include "engine/tasks/Task.h"
#include "net/records/LeaderboardRecords.h"

#include <optional>

// Each of these gives nothing when it fails, and the user has then seen why.

/// A board's rows, and the user's own if the user is on it.
using LeaderboardData = std::pair<std::vector<LeaderboardResponse>, std::optional<LeaderboardResponse>>;

/// A league's board of the running period.
class GetOfflineLeaderboard {
public:
    static constexpr auto Uri = "GetOfflineLeaderboard";

    static Task<std::optional<LeaderboardData>> Request(LeagueType leagueType, LeaderPeriodType periodType);
};

/// The winners of the period before.
class RequestToGetTop10History {
public:
    static constexpr auto Uri = "RequestToGetTop10History";

    static Task<std::optional<std::vector<LeaderboardResponse>>> Request(LeagueType leagueType,
                                                                         LeaderPeriodType periodType);
};

/// The board of a tournament event.
class RequestToGetTournamentLeaderboard {
public:
    static constexpr auto Uri = "RequestToGetTournamentLeaderboard";

    static Task<std::optional<LeaderboardData>> Request(const QString& tournamentId);
};
