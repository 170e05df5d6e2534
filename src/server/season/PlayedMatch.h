#pragma once

#include "core/model/CompetitionEnums.h"
#include "core/model/Progress.h"
#include "season/aftermatch/MatchOutcome.h"

#include <optional>

/// A season match of the user, as far as the server believes its upload.
struct PlayedMatch {
    CompetitionType competitionType = CompetitionType::League;
    /// The name of the league, cup or tournament.
    QString subType;
    /// The season's league, whose boards the match counts for whatever its competition.
    std::optional<LeagueType> league;

    /// The user's own, at home and away alike.
    int goalsFor = 0;
    int goalsAgainst = 0;
    MatchOutcome outcome = MatchOutcome::Draw;

    /// For the league's boards: at most what the outcome earns.
    int leaderboardPoints = 0;
    /// What was just added to the account's ticket. Its points include those of the day's final places.
    LeaderboardTicket ticket;
};
