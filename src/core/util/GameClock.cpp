#include "core/util/GameClock.h"

#include "engine/tasks/FrameLoop.h"

namespace {

DateTime lastReading;
double realTimeAtReading = 0;

} // namespace

DateTime GameClock::Now()
{
    return lastReading + TimeSpan::Seconds(FrameLoop::RealTime() - realTimeAtReading);
}

void GameClock::Set(DateTime serverNow)
{
    lastReading = serverNow;
    realTimeAtReading = FrameLoop::RealTime();
}
