#pragma once

#include "core/model/CompactMatchData.h"
#include "season/competitions/CompetitionTeamShell.h"

using Fixtures = std::vector<std::shared_ptr<CompactMatchData>>;

/// A team's totals within a competition.
struct TeamStats {
    int Win = 0;
    int Lose = 0;
    int Draw = 0;
    int GoalScored = 0;
    int GoalConceded = 0;

    int Points() const { return 3 * Win + Draw; }
    int TotalMatch() const { return Win + Lose + Draw; }
    int GoalDifference() const { return GoalScored - GoalConceded; }
};

/// One row of a league's or a group's table.
struct StandingEntry {
    std::shared_ptr<CompetitionTeamShell> Team;
    TeamStats Stats;
};

namespace Standings {

/// Counts the team's ended fixtures.
TeamStats Totals(const QString& teamUniqueId, const Fixtures& matches);

/// Best first: by points, goal difference and goals scored, and then in the order given.
std::vector<StandingEntry> Ranked(std::vector<StandingEntry> entries);

std::vector<StandingEntry> Table(const TeamShells& teams, const Fixtures& matches);

} // namespace Standings
