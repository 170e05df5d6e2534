/*
 * Compares the wallet in `DataManager::data->res` with prices, and overwrites it with the balances
 * that the server sends. A new wallet goes through `Sync` balance by balance, or is parked in
 * ResourceCollectAnimator, whose `ProcessResources` hands it back to `Sync`; `Replace` is the
 * silent route. Both routes walk `SyncOrder`, so a resource type left out of that list is not
 * copied by either.
 */
#include "core/data/DataManager_Resources.h"

#include "core/Hooks.h"
#include "core/data/DataManager.h"
#include "core/data/ResourceCollectAnimator.h"
#include "core/util/Utilities.h"
#include "engine/json/Json.h"
#include "net/requests/ClaimDailyReward.h"

#include <algorithm>

namespace {

using enum ResourceType;

constexpr std::array SyncOrder{Gem, Coin, TToken, AnalyzeToken, BoosterSe, BoosterRa, SkillSe, SkillRa, Energy};

// Gem and Energy have no entry: `Checking` deals with gems before it looks here, and a type
// without a text raises no toast.
const std::map<ResourceType, QString> ShortageTexts{
    {Coin, "پول نقد کافی ندارید"},
    {TToken, "توکن تمرین کافی ندارید"},
    {AnalyzeToken, "توکن آنالیز کافی ندارید"},
    {BoosterSe, "توکن بوستر انتخابی کافی ندارید"},
    {BoosterRa, "توکن بوستر شانسی کافی ندارید"},
    {SkillSe, "توکن اسکیل انتخابی کافی ندارید"},
    {SkillRa, "توکن اسکیل شانسی کافی ندارید"},
};

void AnnounceGain(ResourceType type, int gain)
{
    const bool soundComesLast = type == Coin || type == TToken;
    if (!soundComesLast)
        Hooks::OnCoinSound.Raise();
    DataManager_Resources::OnAddResource.Raise(type, gain);
    if (soundComesLast)
        Hooks::OnCoinSound.Raise();
}

// With 100 in the wallet, 130 from the server announces a gain of 30, while 80 only plays the buy
// sound. An equal balance raises nothing.
void SyncBalance(ResourceType type, int onServer)
{
    Resources& wallet = DataManager::data->res;
    if (onServer == wallet[type])
        return;
    if (onServer < wallet[type])
        Hooks::OnBuySound.Raise();
    else
        AnnounceGain(type, onServer - wallet[type]);
    // Written after the announcement, because the gain is the difference from the old balance.
    // Listeners of `OnAddResource` therefore still find the old balance in the wallet, and those
    // of `OnReciveResource` the new one.
    wallet[type] = onServer;
    DataManager::OnReciveResource.Raise(wallet);
}

} // namespace

bool DataManager_Resources::Checking(ResourceType type, int amount)
{
    const int balance = DataManager::data->res[type];
    if (balance >= amount)
        return true;
    // Gems report the gap instead of a text: a balance of 30 against an amount of 50 raises 20.
    if (type == Gem)
        OnNotEnofCoin.Raise(amount - balance);
    else if (ShortageTexts.contains(type))
        Hooks::OnErrorToast.Raise(ShortageTexts.at(type));
    return false;
}

bool DataManager_Resources::CheckingGemLocal(int amount, bool needNotification)
{
    return needNotification ? Checking(Gem, amount) : DataManager::data->res.gem >= amount;
}

void DataManager_Resources::Sync(const ResourceCollection& res, bool hasDelay)
{
    if (hasDelay) {
        ResourceCollectAnimator::Ins().resourcesToAdd = res;
        return;
    }
    for (const ResourceType type : SyncOrder)
        SyncBalance(type, res[type]);
    if (auto* animator = ResourceCollectAnimator::Find())
        animator->resourcesToAdd.reset();
}

void DataManager_Resources::Replace(const ResourceCollection& res)
{
    auto* animator = ResourceCollectAnimator::Find();
    if (animator && animator->resourcesToAdd) {
        animator->resourcesToAdd = res;
        return;
    }
    Resources& wallet = DataManager::data->res;
    if (std::ranges::all_of(SyncOrder, [&](ResourceType type) { return wallet[type] == res[type]; }))
        return;
    for (const ResourceType type : SyncOrder)
        wallet[type] = res[type];
    // Raised once, after all balances are copied, so listeners do not see a half-updated wallet.
    DataManager::OnReciveResource.Raise(wallet);
}

Task<bool> DataManager_Resources::ClaimDailyReward()
{
    const auto wallet = co_await ::ClaimDailyReward::Request();
    // An empty answer leaves the wallet as it is, and the caller gets false.
    if (wallet)
        Sync(*wallet);
    co_return wallet.has_value();
}

QString DataManager_Resources::SetMatchRewardss(int coin, int t_token)
{
    return Json::Write(ResourceCollection{.deviceId = Utilities::DeviceId(), .coin = coin, .t_token = t_token});
}
