#pragma once

#include "season/competitions/Competition.h"

/// A double round robin of one round a week. A fixture's `MatchIndex` is its round.
class LeagueCompetition : public Competition {
public:
    int TotalRounds = 0;
    const ::LeagueType LeagueType;

    /// A new league with all its fixtures.
    LeagueCompetition(TeamShells teams, ::LeagueType leagueType, DateTime startTime);

    /// A league as it was stored.
    LeagueCompetition(TeamShells teams, ::LeagueType leagueType, int totalRounds, Fixtures matches);

    std::vector<StandingEntry> GetStandings() const;

    /// -1 for a team that is not in the league.
    int GetTeamPosition(const QString& teamUniqueId) const override;

    void GenerateMatches(DateTime startTime) override;
    bool TryFinish() override;
    QString SubType() const override;
};
