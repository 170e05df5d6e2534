/*
 * Stores each cool-down as the moment it ends, not as a time left, so nothing has to count down.
 * The setters write that moment into the account's timers, and the checks compare it with the
 * current time. Nothing here saves the file or raises an area event.
 */
#include "core/data/DataManager_GameTimers.h"

#include "core/Hooks.h"
#include "core/config/GameValues.h"
#include "core/config/ShopCooldowns.h"
#include "core/config/StoredConfig.h"
#include "core/data/DataManager.h"
#include "core/util/Utilities.h"

namespace {

GameTimers& Timers()
{
    return DataManager::data->timers;
}

std::int64_t InMinutes(int minutes)
{
    return (Utilities::GetCurTime() + TimeSpan::Minutes(minutes)).ticks;
}

// A refusal also shows the toast, so call the checks when the player asks for something. To
// display a timer, read ShopRewardTime.
bool CheckReady(std::int64_t moment)
{
    if (Utilities::TimeSpendReverse(moment).ticks <= 0)
        return true;
    Hooks::OnErrorToast.Raise("زمان برداشت توکن رایگان فرا نرسیده است.");
    return false;
}

} // namespace

void DataManager_GameTimers::SetAnalyzeTimer()
{
    Timers().freeAnalyzeTokenTime = InMinutes(GameValues::Get().freeAnalyzeTokenTime);
}

bool DataManager_GameTimers::CheckTimer()
{
    return CheckReady(Timers().freeAnalyzeTokenTime);
}

void DataManager_GameTimers::SetShopRewardTimer(ResourceType resourceType)
{
    // A resource without a cool-down has no moment to write, and the call changes nothing.
    if (std::int64_t* moment = ShopCooldowns::MomentOf(Timers(), resourceType))
        *moment = InMinutes(ShopCooldowns::Minutes(resourceType, storedConfig));
}

bool DataManager_GameTimers::CheckShopAdsRewardsTimer(ResourceType resourceType)
{
    return CheckReady(ShopRewardTime(resourceType));
}

std::int64_t DataManager_GameTimers::ShopRewardTime(ResourceType resourceType)
{
    const std::int64_t* moment = ShopCooldowns::MomentOf(Timers(), resourceType);
    // 0 stands for a resource without a cool-down, so its check finds a moment long past and
    // passes.
    return moment ? *moment : 0;
}

bool DataManager_GameTimers::CheckPackTimers()
{
    return CheckReady(Timers().pack.time);
}

void DataManager_GameTimers::SetPackValues(const PackTimerStruct& packTimer)
{
    Timers().pack = packTimer;
}
