#pragma once

#include "core/model/CompetitionEnums.h"

#include <vector>

/// Which clubs may enter a tournament.
namespace TournamentEntry {

/// Empty for a tournament that clubs do not play.
std::vector<LeagueType> GetLeaguesForTournament(TournamentType tournament);

/// The lowest and the highest strength that it admits.
std::pair<int, int> GetTournamentOverallRange(TournamentType tournament);

} // namespace TournamentEntry
