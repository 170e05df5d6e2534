/*
 * Keeps one server reading beside the real time at which it was set; later times are worked out
 * from that pair.
 */
#include "core/util/GameClock.h"

#include "engine/tasks/FrameLoop.h"

namespace {

DateTime lastReading;
double realTimeAtReading = 0;

} // namespace

DateTime GameClock::Now()
{
    // Raised on each call until a reading is set, and before the sum, so a listener that sets the
    // clock at once already counts.
    if (!IsSet())
        OnReadingNeeded.Raise();
    return lastReading + TimeSpan::Seconds(SecondsSinceSet());
}

void GameClock::Set(DateTime serverNow)
{
    lastReading = serverNow;
    realTimeAtReading = FrameLoop::RealTime();
}

bool GameClock::IsSet()
{
    return lastReading.ticks != 0;
}

double GameClock::SecondsSinceSet()
{
    return FrameLoop::RealTime() - realTimeAtReading;
}
