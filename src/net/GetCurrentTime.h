#pragma once

#include "engine/scene/SceneSingleton.h"
#include "engine/time/DateTime.h"

/// Keeps the GameClock set to the server's time: at start-up, and again when the app comes back after a while.
class GetCurrentTime : public SceneSingleton<GetCurrentTime> {
public:
    static constexpr double ResyncIntervalSeconds = 600;

    static inline Event<> OnDissconnect;

    struct View {
        /// Shown when a sync has failed. Its button calls `Request`.
        bool panel = false;
    } view;

    GetCurrentTime();

    /// Before the first sync this runs from the zero date, and starts one.
    static DateTime CurrentTime();

    static bool IsSynced();
    static double ElapsedSinceSync();
    static std::optional<DateTime> TryParseServerTime(QString raw);

    Task<> SyncIfNeeded();

    /// True when a time was stored. A caller that comes during a sync shares its outcome.
    Task<bool> RequestAsync();

    void Request();
    void DeactivePanel();

private:
    Task<> Sync();
    void HandleDisconnect();

    bool _isSyncing = false;
    bool _lastSyncSucceeded = false;
};

BOOST_DESCRIBE_STRUCT(GetCurrentTime::View, (), (panel))
BOOST_DESCRIBE_STRUCT(GetCurrentTime, (), (Request))
