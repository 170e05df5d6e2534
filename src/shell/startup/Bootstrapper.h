#pragma once

#include "engine/scene/SceneSingleton.h"

/// Starts the analytics services beside the rest of start-up. Only the loading bar waits for them.
class Bootstrapper : public SceneSingleton<Bootstrapper> {
public:
    /// Ends when the services are ready, or have had their ten seconds. It never fails.
    static Task<> InitializationTask();

    void Start() override;

private:
    void InitializeSDKs();
    Task<> DelayedGameEventsReady();
    Task<> InitializeCrashReportingAsync();
    Task<> WaitForSDKsToBeReady();

    bool _crashReportingReady = false;
    bool _gameEventsReady = false;
    bool _isInitialized = false;
};
