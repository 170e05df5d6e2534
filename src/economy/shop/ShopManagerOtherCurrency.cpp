/*
 * Lists the open tab's offers as cards and sells them. ShowOffers rebuilds the cards when the data
 * arrives or the tab changes, and starts a countdown for each timed kind. A tap passes through
 * TryPurchase, a confirmation and Purchase to Buy, which talks to the server. Cards, countdowns
 * and goods are matched by resource type, so a type may stand only once in the table of goods.
 */
#include "economy/shop/ShopManagerOtherCurrency.h"

#include "core/data/DataManager.h"
#include "core/data/DataManager_GameTimers.h"
#include "core/data/DataManager_Resources.h"
#include "core/util/Utilities.h"
#include "economy/shop/ShopMenuManager.h"
#include "engine/base/Lists.h"
#include "net/records/JobRequest.h"
#include "net/requests/Requests.h"
#include "shell/analytics/StarterAnalyticsLogger.h"
#include "shell/notices/ConfirmPaymentManager.h"
#include "shell/notices/LocalNotificationManager.h"
#include "shell/startup/ConfigManager.h"

namespace {

/// Each resource has this many pictures, of ever larger heaps.
constexpr int HeapSizes = 5;

// `place` counts from zero: the first coin offer gets "offers/Coin-1", and the fifth and all later
// ones share "offers/Coin-5". Timed goods use their plain icon.
QString OfferPicture(const ShopGoods& goods, int place)
{
    const QString name = EnumName(goods.resType);
    return goods.isTimed ? "icons/" + name : QString("offers/%1-%2").arg(name).arg(std::min(place + 1, HeapSizes));
}

// The last branch takes whatever is not named above, which today means the two skill tokens. A new
// kind of goods needs its own branch, or it is logged as a skill token.
void LogTap(const ShopManagerOtherItem& item)
{
    using enum ResourceType;
    if (item.resType == Coin)
        StarterAnalyticsLogger::LogShopCoinItem(item.id);
    else if (item.resType == TToken)
        StarterAnalyticsLogger::LogShopTrainingTokenItem(item.id);
    else if (item.resType == AnalyzeToken)
        StarterAnalyticsLogger::LogShopAnalyzeTokenItem(item.id);
    else if (item.resType == BoosterSe || item.resType == BoosterRa)
        StarterAnalyticsLogger::LogShopBoosterTokenItem(item.id);
    else
        StarterAnalyticsLogger::LogShopSkillTokenItem(item.id);
}

// The parameters are copies because the coroutine outlives the call that started it. The result is
// true only if the server returned a wallet.
Task<bool> Buy(ShopGoods goods, QString id)
{
    // Looks the offer up again by id, so the price checked and sent is the configuration's and not
    // the one copied into the card.
    const auto offer = ShopRules::FindOffer(ConfigManager::file, goods, id);
    if (!offer) {
        LocalNotificationManager::Ins().Error("محصول یافت نشد!");
        co_return false;
    }
    if (!DataManager_Resources::Checking(goods.costType, offer->price))
        co_return false;
    const JobRequest job{offer->price, goods.priceType, id};
    const auto wallet = co_await RequestToBuyResources::RequestRes(Json::Write(job));
    if (wallet)
        DataManager_Resources::Sync(*wallet);
    co_return wallet.has_value();
}

} // namespace

ShopManagerOtherCurrency::ShopManagerOtherCurrency()
{
    Listen(DataManager::OnDataReady, &ShopManagerOtherCurrency::ShowOffers);
    Listen(ShopMenuManager::OnSwitch, &ShopManagerOtherCurrency::ShowOffers);
}

void ShopManagerOtherCurrency::ShowOffers()
{
    view.items.clear();
    // The countdowns go together with the cards that they write to.
    _cooldowns.clear();
    for (const ShopGoods& goods : ShopRules::Goods()) {
        // The booster and skill tabs each match two goods, so one tab can mix resource types.
        if (goods.tab != ShopMenuManager::Ins().view.current)
            continue;
        int place = 0;
        for (const OtherCurrencyStruct& offer : ShopRules::Offers(ConfigManager::file, goods)) {
            view.items.push_back({.id = offer.id,
                                  .resType = goods.resType,
                                  .costType = goods.costType,
                                  .price = offer.price,
                                  .totalValue = offer.value,
                                  .picture = OfferPicture(goods, place++)});
        }
        // Comes after the cards have been added, since the countdown writes its text into them.
        if (goods.isTimed)
            CountDown(goods.resType);
    }
}

void ShopManagerOtherCurrency::CountDown(ResourceType resType)
{
    // The card stays locked through its last second, "0 ثانیه", until the moment when the server sells again.
    const auto show = [this, resType](const QString& text) {
        // Searches the cards at each tick instead of holding pointers, which a rebuilt list would
        // leave dangling.
        for (ShopManagerOtherItem& item : view.items) {
            if (item.resType == resType)
                item.timerText = text;
        }
    };
    // Indexing the map creates the type's countdown or reuses it, so a purchase restarts the same
    // one. Only the finishing callback empties the text, and that is what makes CanClick true
    // again.
    _cooldowns[resType].Start(
        DataManager_GameTimers::ShopRewardTime(resType),
        [show](double seconds) { show(Utilities::ConvertTimeToDay_Semi(seconds)); }, [show] { show(QString()); });
}

void ShopManagerOtherCurrency::TryPurchase(int index)
{
    if (!HasIndex(view.items, index))
        return;
    // A copy, because the list may be rebuilt while the confirmation is open.
    const ShopManagerOtherItem item = view.items[index];
    LogTap(item);
    if (!DataManager_Resources::Checking(item.costType, item.price) || !item.CanClick())
        return;
    const auto allGoods = ShopRules::Goods();
    // Dereferenced unchecked: each card was built from a row of this same table, so its type is
    // found.
    const ShopGoods goods = *FindBy(allGoods, &ShopGoods::resType, item.resType);
    ConfirmPaymentManager::Ins().Ask("آیا از خرید این بسته مطمئن هستید؟", item.price, item.costType,
                                     [this, goods, item] { return Purchase(goods, item.id); });
}

Task<> ShopManagerOtherCurrency::Purchase(ShopGoods goods, QString id)
{
    if (co_await Buy(goods, id) && goods.isTimed) {
        // The timer is set first because CountDown reads its length from it.
        DataManager_GameTimers::SetShopRewardTimer(goods.resType);
        CountDown(goods.resType);
    }
    // Reached whether the purchase succeeded or not, so the confirmation closes either way.
    ConfirmPaymentManager::Ins().Deactive();
}
