#pragma once

#include "season/competitions/Competition.h"

namespace TournamentUnlockRules {

/// The tournament that the user's final place in a finished league leads to, if any.
std::vector<TournamentType> CheckUnlocks(const Competition& comp);

/// The same for the team whose unique id is `userId`.
std::vector<TournamentType> CheckUnlocks(const Competition& comp, const QString& userId);

} // namespace TournamentUnlockRules
