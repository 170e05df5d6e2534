/*
 * Sells resource packs, free rewards, squad places and transfer players against the caller's
 * wallet. The payload names what is wanted, while prices and amounts come from the shop rules and
 * the configuration. Checks on the offer come before the charge, and the goods are granted after
 * it. Timed goods and free rewards go through the same cool-down, kept per resource in the
 * account's game timers.
 */
#include "server/handlers/Handlers.h"

#include "core/config/GameValues.h"
#include "core/config/ShopCooldowns.h"
#include "core/players/PlayersHolder.h"
#include "economy/shop/ShopRules.h"
#include "engine/base/Lists.h"
#include "net/records/JobRequest.h"
#include "server/NewCards.h"
#include "server/Wallet.h"

namespace {

constexpr char NoSuchOffer[] = "محصول یافت نشد!";

void CheckContent(Call& call)
{
    call.config.shop.Entries<OtherCurrencyData>();
}

/// Refuses while the last cool-down of that resource is still running.
void StartCooldown(Call& call, ResourceType type)
{
    // A reference into the account's timers, so the assignment below stores the new moment there.
    std::int64_t& due = *ShopCooldowns::MomentOf(*call.Caller().gameTimers, type);
    Require(due <= call.now.ticks, "زمان دریافت دوباره فرا نرسیده است.");
    // Counted from this claim, not from the former due moment. With a cool-down of 30 minutes, a
    // claim at 12:00 makes 12:30 due, and one at exactly 12:30 passes.
    due = (call.now + TimeSpan::Minutes(ShopCooldowns::Minutes(type, call.config))).ticks;
}

QString BuyResources(Call& call)
{
    const auto job = call.Payload<JobRequest<QString>>();
    // Kept in a local because `goods` refers into it until the end of the call.
    const auto allGoods = ShopRules::Goods();
    const ShopGoods& goods = Required(FindBy(allGoods, &ShopGoods::priceType, job.priceType));
    const OtherCurrencyStruct offer = Required(ShopRules::FindOffer(call.config, goods, job.value), NoSuchOffer);
    // A game that still shows an older price is refused rather than charged an amount that its
    // user has not seen.
    Require(job.price == offer.price, "قیمت این بسته تغییر کرده است.");
    if (goods.isTimed)
        StartCooldown(call, goods.resType);
    Wallet::Charge(call.Caller(), goods.costType, offer.price);
    Wallet::Credit(call.Caller(), goods.resType, offer.value);
    return Wallet::Reply(call.Caller());
}

/// The due moment in the payload is the game's guess, and is not taken.
QString ClaimFreeReward(Call& call)
{
    const auto job = call.Payload<JobRequest<std::int64_t>>();
    const ResourceType type = Required(EnumParser<ResourceType>::TryParse(job.priceType));
    // A resource without a free reward is refused here, before its cool-down starts.
    const int amount = Required(ShopRules::FreeReward(type));
    StartCooldown(call, type);
    Wallet::Credit(call.Caller(), type, amount);
    return Wallet::Reply(call.Caller());
}

QString BuySquadPlaces(Call& call)
{
    Account& account = call.Caller();
    SquadCollection& squad = *account.squad;
    // The price depends on how many times places were bought before, so the count is raised only
    // after the charge.
    const auto price = ShopRules::SquadPlacesPrice(squad.incFormTotalPurchase);
    Wallet::Charge(
        account, ResourceType::Coin,
        Required(price, "شما همه ظرفیت‌های موجود را خریداری کرده‌اید"));
    squad.maxPlayer += GameValues::Get().incFormPerPurchase;
    ++squad.incFormTotalPurchase;
    return Json::Write(std::tuple(*account.res, squad.maxPlayer, squad.incFormTotalPurchase));
}

QString BuyTransfer(Call& call)
{
    const auto [id, maxOverall] = call.Payload<std::pair<QString, QString>>();
    Require(PlayersHolder::HasId(id), NoSuchOffer);
    const PlayerRecord player = PlayersHolder::FindById(id);
    // The overall arrives as text and is compared as text: "85" matches 85, "085" does not.
    Require(maxOverall == QString::number(player->max_overall));

    Account& account = call.Caller();
    // A squad holds a player id once, so a repeated purchase ends here, before the charge.
    Require(!FindBy(account.squad->players, &PlayerStruct::id, id), "این بازیکن در ترکیب شما حضور دارد.");
    NewCards::RequireRoom(account);
    Wallet::Charge(account, ResourceType::Coin, Required(ShopRules::TransferPrice(*player), NoSuchOffer));
    const PlayerStruct card = NewCards::Add(account, *player);
    return Json::Write(std::pair(*account.res, QString::number(card.uid)));
}

} // namespace

void AddShopHandlers(HandlerTable& table)
{
    table.Listen(table.OnStart, CheckContent);
    table.Add("RequestToBuyResources", BuyResources);
    table.Add("RequestToClaimShopAdsReward", ClaimFreeReward);
    table.Add("RequestToUpgradeSquadMaxSizeV2", BuySquadPlaces);
    table.Add("RequestToBuyPlayerFromTransferWindows", BuyTransfer);
}
