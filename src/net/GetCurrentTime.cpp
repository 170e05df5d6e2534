/*
 * Asks the server for the time and sets GameClock from the reply, when the clock needs a reading,
 * on regained focus or on request. One flag lets a single sync run at a time, and a failure shows
 * the panel and raises OnDissconnect.
 */
#include "net/GetCurrentTime.h"

#include "core/util/GameClock.h"
#include "engine/platform/Platform.h"
#include "engine/tasks/Wait.h"
#include "net/requests/Adapters.h"
#include "net/transport/HClientV3.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

GetCurrentTime::GetCurrentTime()
{
    Listen(GameClock::OnReadingNeeded, &GetCurrentTime::Request);
    Listen(Platform::OnApplicationFocus, [this](bool hasFocus) {
        if (hasFocus)
            Run(SyncIfNeeded());
    });
}

DateTime GetCurrentTime::CurrentTime()
{
    return GameClock::Now();
}

bool GetCurrentTime::IsSynced()
{
    return GameClock::IsSet();
}

double GetCurrentTime::ElapsedSinceSync()
{
    // Before the first sync this exceeds any interval, so SyncIfNeeded then sends a request.
    return IsSynced() ? GameClock::SecondsSinceSet() : std::numeric_limits<float>::max();
}

std::optional<DateTime> GetCurrentTime::TryParseServerTime(QString raw)
{
    // Only UTC passes: 2024-01-01T10:00:00Z matches, but the same time ending in +03:30 gives
    // nullopt.
    static const QRegularExpression utcForm(R"(\A\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{1,7})?Z\z)");
    raw.remove('"');
    return utcForm.match(raw).hasMatch() ? DateTime::FromIso(raw) : std::nullopt;
}

Task<> GetCurrentTime::SyncIfNeeded()
{
    if (ElapsedSinceSync() >= ResyncIntervalSeconds)
        co_await RequestAsync();
}

Task<bool> GetCurrentTime::RequestAsync()
{
    // This does nothing during a sync, so the wait below joins the one under way.
    Request();
    co_await WaitUntil([this] { return !_isSyncing; });
    co_return _lastSyncSucceeded;
}

void GetCurrentTime::Request()
{
    if (!_isSyncing)
        Run(Sync());
}

void GetCurrentTime::DeactivePanel()
{
    view.panel = false;
}

Task<> GetCurrentTime::Sync()
{
    // The flag falls back to false however the task ends. Left true, it would block later requests
    // and keep RequestAsync waiting.
    const QScopedValueRollback syncing(_isSyncing, true);
    _lastSyncSucceeded = false;
    DeactivePanel();

    const ResponseStruct response = co_await HClientV3::Ins().SendAsync({.uri = "GetCurrentTime"}, RequestKind::Reads);
    if (response.IsFailure() || response.data.isEmpty()) {
        HandleDisconnect();
    } else if (const auto time = TryParseServerTime(response.data)) {
        GameClock::Set(*time);
        _lastSyncSucceeded = true;
    } else {
        HandleDisconnect();
        Adapters::ShowNoDataError();
    }
}

void GetCurrentTime::HandleDisconnect()
{
    view.panel = true;
    OnDissconnect.Raise();
}
