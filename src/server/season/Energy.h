#pragma once

#include "server/store/Account.h"

/// Energy grows by the server's clock, a point at a time, whether or not the game is running.
namespace Energy {

/// Adds the points that have fallen due, sets the moment of the next, and starts a new day's count of refills.
void Regenerate(Account& account, DateTime now);

} // namespace Energy
