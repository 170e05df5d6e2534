/*
 * Starts two analytics services side by side and watches them through a flag each. A third task
 * turns both flags, or the deadline, into the one flag that InitializationTask waits for.
 */
#include "shell/startup/Bootstrapper.h"

#include "engine/services/AnalyticsServices.h"
#include "engine/tasks/Wait.h"

namespace {

constexpr double TimeoutSeconds = 10;

} // namespace

Task<> Bootstrapper::InitializationTask()
{
    co_await WaitUntil([] { return Ins()._isInitialized; });
}

void Bootstrapper::Start()
{
    Run(WaitForSDKsToBeReady());
    InitializeSDKs();
}

void Bootstrapper::InitializeSDKs()
{
    Run(DelayedGameEventsReady());
    Run(InitializeCrashReportingAsync());
}

Task<> Bootstrapper::DelayedGameEventsReady()
{
    DesignAnalytics::Initialize();
    co_await NextFrame();
    _gameEventsReady = true;
}

Task<> Bootstrapper::InitializeCrashReportingAsync()
{
    // The flag then stays false, and the waiting task runs to its deadline.
    if (!co_await TypedAnalytics::CheckDependencies())
        co_return;
    TypedAnalytics::ReportUncaughtExceptionsAsFatal();
    _crashReportingReady = true;
}

Task<> Bootstrapper::WaitForSDKsToBeReady()
{
    const double deadline = FrameLoop::Time() + TimeoutSeconds;
    co_await WaitUntil([&] { return (_crashReportingReady && _gameEventsReady) || FrameLoop::Time() >= deadline; });
    // Reached after a timeout too, so a service that fails cannot hold up the loading bar for
    // good.
    _isInitialized = true;
}
