#pragma once

#include "engine/time/DateTime.h"

/// The server's time as the game knows it: the last reading plus the real time since, so that changing the device's
/// clock changes nothing. Before the first reading it runs from the zero date.
namespace GameClock {

DateTime Now();
void Set(DateTime serverNow);

} // namespace GameClock
