/*
 * Takes one free card through a cycle: show the reward, count down, announce that it is due, and
 * on a claim play the video, ask the server and begin again. The cool-down is renewed only once
 * the server has answered with a wallet, so a video or request that fails leaves the timer as it
 * was.
 */
#include "economy/shop/ShopAdManager.h"

#include "core/config/ShopCooldowns.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_GameTimers.h"
#include "core/data/DataManager_Resources.h"
#include "core/util/Utilities.h"
#include "economy/ads/TapsellManager.h"
#include "economy/shop/ShopRules.h"
#include "net/records/JobRequest.h"
#include "net/requests/Requests.h"
#include "shell/analytics/AnalyticsLogger.h"
#include "shell/startup/ConfigManager.h"

// The event is kept by reference and must outlive the card; ShopAdManagerOf passes a static one.
ShopAdManager::ShopAdManager(ResourceType rewardType, Event<bool>& onFreeTokenReady)
    : view{.rewardType = rewardType}, _onFreeTokenReady(onFreeTokenReady)
{
    Listen(DataManager::OnReciveTimers, &ShopAdManager::Initialize);
}

void ShopAdManager::Initialize()
{
    view.rewardAmount = ShopRules::FreeReward(view.rewardType).value_or(0);
    // Listeners hear that nothing is due before the countdown starts; its finishing callback is
    // what tells them otherwise.
    _onFreeTokenReady.Raise(false);
    _timer.Start(DataManager_GameTimers::ShopRewardTime(view.rewardType),
                 std::bind_front(&ShopAdManager::Handler, this), [this] {
                     view.timerText = "";
                     _onFreeTokenReady.Raise(true);
                 });
}

void ShopAdManager::Handler(double secondsLeft)
{
    view.timerText = Utilities::ConvertTimeToDay_Semi(secondsLeft);
}

Task<> ShopAdManager::Claim()
{
    const ResourceType type = view.rewardType;
    // The timer is checked first, so no video starts while the card is cooling down.
    if (!DataManager_GameTimers::CheckShopAdsRewardsTimer(type) ||
        !co_await TapsellManager::Ins().Watch(EnumName(type)))
        co_return;
    // The server receives the moment when the next reward falls due, not a duration: a claim at
    // 12:00 with 30 minutes configured sends 12:30, in ticks.
    const DateTime due = Utilities::GetCurTime() + TimeSpan::Minutes(ShopCooldowns::Minutes(type, ConfigManager::file));
    const JobRequest job{1, EnumName(type), due.ticks};
    const auto wallet = co_await RequestToClaimShopAdsReward::RequestRes(Json::Write(job));
    if (!wallet)
        co_return;
    // Must precede Initialize, which reads this timer to start the new countdown.
    DataManager_GameTimers::SetShopRewardTimer(type);
    DataManager_Resources::Sync(*wallet);
    Initialize();
    AnalyticsLogger::WatchAds(EnumName(type), "Success");
}
