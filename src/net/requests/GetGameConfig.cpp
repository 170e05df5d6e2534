/*
 * Fetches the configuration, then synchronises the clock, and only then hands the configuration to
 * the listeners. Any standard exception on the way is logged and ends in OnResponseFailed, so a
 * listener may see OnResponse followed by OnResponseFailed for the same request.
 */
#include "net/requests/GetGameConfig.h"

#include "engine/json/Json.h"
#include "net/GetCurrentTime.h"
#include "net/requests/SubmitLogs.h"
#include "net/transport/HClientV3.h"

namespace {

Task<bool> SyncClock()
{
    const bool isSynced = co_await GetCurrentTime::Ins().RequestAsync();
    // Start-up has its own panel for a failure.
    GetCurrentTime::Ins().DeactivePanel();
    co_return isSynced;
}

} // namespace

Task<> GetGameConfig::TryToGetGameConfig()
{
    OnRequest.Raise();
    const ResponseStruct response = co_await HClientV3::Ins().SendAsync({.uri = "GetGameConfigV2"}, RequestKind::Reads);

    // C++ does not allow co_await inside a handler, so the handler stores the task here and it is
    // awaited after the block.
    Task<> report;
    try {
        // A failed response short-circuits the test, so the clock is not synchronised for it.
        if (!response.IsFailure() && co_await SyncClock()) {
            // Raised inside the try on purpose of the contract in the header: an error thrown by a
            // listener is handled like an unreadable configuration.
            OnResponse.Raise(Json::Read<GameConfig>(response.data));
            co_return;
        }
    } catch (const std::exception& error) {
        report = SubmitLogs::Request(error);
    }
    co_await report;
    OnResponseFailed.Raise();
}
