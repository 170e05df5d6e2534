#pragma once

#include "core/model/ClubEnums.h"
#include "core/model/PlayerEnums.h"

#include <vector>

/// The table of the positions that each formation asks for.
namespace FormationHelper {

/// In slot order, the goalkeeper first. Empty for a value that is no formation.
std::vector<PlayerPositions> GetRequiredPositions(FormationType formation);

} // namespace FormationHelper
