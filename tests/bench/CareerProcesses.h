#pragma once

#include "support/SimulatedCareer.h"

#include <functional>

/// Plays careers in several processes at once, each of which plays every `workers`-th seed from its own and tells
/// its stories back through a file. A process has its own world and server, so careers never meet.
namespace CareerProcesses {

/// The stories of seeds 1 to `count`, grouped by process.
std::vector<SimulatedCareer::Story> Play(int count, int workers,
                                         const std::function<SimulatedCareer::Story(int seed)>& play);

} // namespace CareerProcesses
