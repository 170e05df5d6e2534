/*
 * Picks a network by chance once the account data is ready, then sends each request to it.
 * `WatchFor` builds on `Watch`, which builds on `ShowAd`, and each layer adds its own analytics.
 */
#include "economy/ads/TapsellManager.h"

#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/util/Utilities.h"
#include "shell/analytics/AnalyticsLogger.h"

namespace {

RewardedVideos::Terms TapsellTerms()
{
    const QString notReady = "تبلیغ آماده نیست، لطفا چند لحظه دیگر تلاش کنید.";
    // Failed loads are not retried on a timer here; the next `ShowAd` asks again.
    return {.appKey = Platform::Setting("tapsell_key"),
            .zone = Platform::Setting("tapsell_zone"),
            .notReadyToast = notReady,
            .expiredToast = notReady,
            .failedToast = "برای دریافت جایزه، تبلیغ را کامل مشاهده کنید."};
}

} // namespace

TapsellManager::TapsellManager(AdNetwork& tapsell, AdNetwork& adivery)
    : _tapsell(tapsell, TapsellTerms()), _adivery(adivery)
{
    Listen(DataManager::OnDataReady, [this] { Initialize(GameValues::Get().adTypePercent); });
}

void TapsellManager::Initialize(int adiveryPercent)
{
    // With 30, about three loads in ten use Adivery. The choice comes first because `Chosen` reads
    // it, and only the chosen network is initialized.
    _isAdivery = Utilities::RandomBool(adiveryPercent);
    Chosen().Initialize();
}

Task<bool> TapsellManager::Watch(QString adType)
{
    // Leaves before anything is logged, so a second tap counts as neither a start nor a failure.
    if (Chosen().IsShowingAd())
        co_return false;
    AnalyticsLogger::WatchAds(adType, "Started");
    const bool isRewarded = co_await ShowAd();
    if (!isRewarded)
        AnalyticsLogger::WatchAds(adType, "Failed");
    co_return isRewarded;
}

Task<> TapsellManager::WatchFor(QString adType, std::function<Task<>()> reward)
{
    if (!co_await Watch(adType))
        co_return;
    // Success is logged only once the reward has finished; a failed video was already logged by
    // `Watch`.
    co_await reward();
    AnalyticsLogger::WatchAds(adType, "Success");
}
