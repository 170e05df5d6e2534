/*
 * Runs the cycle of one preloaded video: load, show, load again. The video id is the shared state:
 * an empty id means that nothing is ready. A show takes the id, and a new load fills it.
 */
#include "economy/ads/RewardedVideos.h"

#include "engine/tasks/Wait.h"
#include "shell/notices/LocalNotificationManager.h"

#include <QScopedValueRollback>

namespace {

constexpr double RetrySeconds = 15;

bool Fail(const QString& toast)
{
    if (!toast.isEmpty())
        LocalNotificationManager::Ins().Error(toast);
    return false;
}

} // namespace

void RewardedVideos::Initialize()
{
    _network.Initialize(_terms.appKey);
    RequestAd();
}

Task<bool> RewardedVideos::ShowAd()
{
    // A second call leaves before `RequestAd`, so it doesn't disturb the running show.
    if (_isShowingAd)
        co_return false;
    const bool isRewarded = co_await Play();
    // Runs after a failed play too, so asking with nothing ready starts a fresh load.
    RequestAd();
    co_return isRewarded;
}

void RewardedVideos::RequestAd()
{
    _videoId.clear();
    _loading.Replace(Load());
}

Task<> RewardedVideos::Load()
{
    _videoId = co_await _network.Load(_terms.zone);
    // Without the retry flag, a failed load leaves the id empty until the next request.
    while (!IsAdReady() && _terms.retriesFailedLoad) {
        co_await Delay(RetrySeconds);
        _videoId = co_await _network.Load(_terms.zone);
    }
}

Task<bool> RewardedVideos::Play()
{
    if (!IsAdReady())
        co_return Fail(_terms.notReadyToast);
    if (!_network.IsLoaded(_videoId))
        co_return Fail(_terms.expiredToast);

    // Resets the flag on each way out, exceptions included. The id is emptied before the wait, so
    // the same video can't be offered again.
    const QScopedValueRollback showing(_isShowingAd, true);
    const AdOutcome outcome = co_await _network.Show(std::exchange(_videoId, {}));
    if (outcome == AdOutcome::Rewarded)
        co_return true;
    co_return Fail(outcome == AdOutcome::ClosedEarly ? _terms.closedEarlyToast : _terms.failedToast);
}
