#pragma once

#include "core/model/CompetitionEnums.h"

#include <vector>

/// Team strengths from `minimum` to `maximum`, both included.
struct OverallRange {
    int minimum = 0;
    int maximum = 0;

    bool Contains(int overall) const { return overall >= minimum && overall <= maximum; }
};

/// Which clubs a cup or a tournament is open to.
class CompetitionEntryRules {
public:
    /// `None` for a league without a cup.
    static CupType GetCupForLeague(LeagueType league);

    /// Empty for the World Cup, which is played by nations, and for a tournament that is never played.
    static std::vector<LeagueType> GetLeaguesForTournament(TournamentType tournament);

    static OverallRange GetTournamentOverallRange(TournamentType tournament);
};
