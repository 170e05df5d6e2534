#pragma once

#include "season/competitions/Competition.h"

namespace TournamentUnlockRules {

/// The tournament that the user's final place in a finished league leads to, if any.
std::vector<TournamentType> CheckUnlocks(const Competition& comp);

} // namespace TournamentUnlockRules
