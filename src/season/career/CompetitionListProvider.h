#pragma once

#include "core/model/CompetitionEnums.h"

#include <vector>

/// The competitions that the user can win, in the order of the trophy cabinet.
namespace CompetitionListProvider {

std::vector<LeagueType> GetOrderedLeagues();
std::vector<CupType> GetOrderedCups();
std::vector<TournamentType> GetOrderedTournaments();

} // namespace CompetitionListProvider
