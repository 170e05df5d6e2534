#pragma once

#include "core/model/CompetitionEnums.h"

#include <vector>

/// The competitions that the user can win, in the order of the trophy cabinet.
namespace CompetitionListProvider {

std::vector<LeagueType> GetOrderedLeagues();
std::vector<CupType> GetOrderedCups();
std::vector<TournamentType> GetOrderedTournaments();

/// The same leagues in the order of LeagueType, which begins in Iran.
std::vector<LeagueType> GetPlayableLeagues();

} // namespace CompetitionListProvider
