#pragma once

#include "engine/base/Event.h"
#include "engine/time/DateTime.h"

/// The server's time as the game knows it: the last reading plus the real time since, so that changing the device's
/// clock changes nothing. Before the first reading it runs from the zero date.
namespace GameClock {

/// Someone asked for the time before the first reading.
inline Event<> OnReadingNeeded;

DateTime Now();
void Set(DateTime serverNow);

bool IsSet();
double SecondsSinceSet();

} // namespace GameClock
