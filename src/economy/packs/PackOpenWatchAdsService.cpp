/*
 * Runs the path from a video to an opened pack: check, play, report, store the server's new state
 * and, when the reply's flag is set, open the pack. `view.timerText` doubles as the waiting flag,
 * since IsWaiting tests whether it is empty.
 */
#include "economy/packs/PackOpenWatchAdsService.h"

#include "core/data/DataManager.h"
#include "core/data/DataManager_GameTimers.h"
#include "core/data/DataManager_Squad.h"
#include "core/util/Utilities.h"
#include "economy/ads/TapsellManager.h"
#include "economy/packs/PackBuyManager.h"
#include "net/requests/Requests.h"
#include "shell/analytics/AnalyticsLogger.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

const QString AdType = "PackFreeVideo";

} // namespace

PackOpenWatchAdsService::PackOpenWatchAdsService()
{
    Listen(DataManager::OnDataReady, &PackOpenWatchAdsService::Initialize);
}

void PackOpenWatchAdsService::Initialize()
{
    const PackTimerStruct& state = DataManager::data->timers.pack;
    view.watched = state.watched;
    const auto show = [this](const QString& text) {
        // Set before the event, because PackManager's listener asks IsWaiting at once.
        view.timerText = text;
        OnActiveTimer.Raise();
    };
    _timer.Start(
        state.time, [show](double seconds) { show(Utilities::ConvertTimeToDay_Semi(seconds)); },
        [show] { show(QString()); });
}

bool PackOpenWatchAdsService::CheckTime(const Pack& pack) const
{
    LocalNotificationManager& toast = LocalNotificationManager::Ins();
    if (IsWaiting())
        toast.Error(
            "به دلیل محدودیت تبلیغاتی، هر روز تعداد محدودی پک می‌توانید با تبلیغ باز کنید");
    else if (!DataManager_GameTimers::CheckPackTimers() || !pack.IsOnSale(Utilities::GetCurTime()))
        toast.Error("زمان باز کردن پک فرا نرسیده است");
    else
        return true;
    return false;
}

Task<> PackOpenWatchAdsService::WatchAds(Pack pack)
{
    // Room, stock and time are checked before the video, so that nobody watches one for a pack
    // that already fails them.
    if (!CheckTime(pack) || !DataManager_Squad::CheckRoom() || !PackBuyManager::CheckStock(pack))
        co_return;
    if (!co_await TapsellManager::Ins().Watch(AdType))
        co_return;
    const auto reply =
        co_await RequestToPackWatchAdV2::RequestAs<std::pair<PackTimerStruct, bool>>(Json::Write(pack.id));
    if (!reply)
        co_return;
    DataManager_GameTimers::SetPackValues(reply->first);
    // Restarts the countdown from the state just stored.
    Initialize();
    AnalyticsLogger::WatchAds(AdType, "Success");
    // BuyPack checks room and stock again, since both may have changed during the video.
    if (reply->second)
        co_await PackBuyManager::BuyPack(pack, PackPriceType::watchAd);
}
