/*
 * Sells card packs for gems, free chances or watched videos, and counts those videos. Each pack
 * has a progress record in the account with its remaining chances and purchases, while the video
 * count and the credit it earns belong to the account as a whole. A purchase checks the offer and
 * the room for cards first, then takes payment, then draws. Start-up checks that every player
 * listed in a pack or banner exists.
 */
#include "server/handlers/Handlers.h"

#include "core/config/GameValues.h"
#include "core/data/PackMigration.h"
#include "core/players/PlayersHolder.h"
#include "economy/packs/Banner.h"
#include "economy/packs/PackDraw.h"
#include "engine/base/Lists.h"
#include "server/NewCards.h"
#include "server/Wallet.h"

/// What only the server knows of an account's pack videos.
struct PackVideos {
    /// The opening that has been earned and not yet used, as the number of videos that earned it; 0 for none.
    int credit = 0;
    /// When the count of openings starts again, in ticks.
    std::int64_t resetTime = 0;
};
BOOST_DESCRIBE_STRUCT(PackVideos, (), (credit, resetTime))

namespace {

template <class Entry>
void CheckPlayers(const ConfigSection& section)
{
    for (const auto& [key, entry] : section.Entries<Entry>()) {
        for (const PackPlayer& player : entry.players) {
            if (!PlayersHolder::HasId(player.id))
                throw Error(section.folder + key + ": no player has the id " + player.id);
        }
    }
}

void CheckContent(Call& call)
{
    CheckPlayers<Pack>(call.config.pack);
    CheckPlayers<Banner_Pack>(call.config.banner_pack);
}

// Makes the record with the pack's full counts if there is none. The reference points into a
// vector, so it must not be used after a record for another pack has been added.
PackProgress& ProgressIn(Account& account, const Pack& pack)
{
    std::vector<PackProgress>& records = account.packData->packs;
    if (PackProgress* progress = FindBy(records, &PackProgress::packId, pack.id))
        return *progress;
    return records.emplace_back(pack.id, pack.quantity.freeChance, pack.quantity.maxPurchase);
}

/// A record that the game made itself would hold only one of the two counts.
void AddProgressRecords(Call& call, Account& account)
{
    // The game converts an older account's chances only while it has no record at all.
    const auto& olderChances = account.gameplayData->packChance;
    // Records made now would stop that conversion, so the account is left alone as long as
    // converting would yield any.
    if (account.packData->packs.empty() && olderChances && !MigratedPackData(*olderChances).packs.empty())
        return;
    for (const auto& [key, pack] : call.config.pack.Entries<Pack>())
        ProgressIn(account, pack);
}

// An unknown id and a pack that is off sale get the same refusal.
Pack PackOnSale(const Call& call, const QString& id)
{
    for (const auto& [key, pack] : call.config.pack.Entries<Pack>()) {
        if (pack.id == id && pack.IsOnSale(call.now))
            return pack;
    }
    throw Refusal("این پک در حال حاضر در دسترس نیست.");
}

// Runs before payment and before a video is counted, so neither is spent on an opening that cannot
// take place.
void RequireOpening(Account& account, const Pack& pack, int amount)
{
    const PackProgress& progress = ProgressIn(account, pack);
    NewCards::RequireRoom(account, amount);
    Require(!pack.quantity.isLimited || progress.remainingMaxPurchases > 0, "شانس باز کردن این پک به اتمام رسیده است");
    // With duplicates one available player can fill every place. Without them each card needs its
    // own, so an opening of 10 needs 10.
    Require(Count(pack.Available(&progress)) >= (pack.canDuplicate ? 1 : amount), "بازیکن کافی در این پک نمانده است.");
}

PackPriceType PriceTypeOf(const JobRequest<QString>& job, const Pack& pack)
{
    // The price type and price that the game sent must both match an order that the pack itself
    // makes. Any other combination is refused.
    return Required(FindIf(EnumValues<PackPriceType>(), [&](PackPriceType priceType) {
        const JobRequest<QString> order = pack.Order(priceType);
        return order.priceType == job.priceType && order.price == job.price;
    }));
}

bool HasCredit(const PackVideos& videos, const Pack& pack)
{
    // Without the first test, a pack that asks for no videos would pass with no credit, as 0 >= 0.
    // A credit of 3 opens a pack that asks for 3 videos, but not one that asks for 5.
    return pack.watchAds > 0 && videos.credit >= pack.watchAds;
}

void Pay(Call& call, const Pack& pack, PackPriceType priceType)
{
    int& freeChances = ProgressIn(call.Caller(), pack).remainingFreeChances;
    // The whole tenfold opening then costs a single free chance. Once the chances are gone, the
    // same order is paid in gems.
    const bool isWelcomeGift = priceType == PackPriceType::X10 && pack.IsFreeChanceTenfold() && freeChances > 0;
    if (priceType == PackPriceType::Free || isWelcomeGift) {
        Require(freeChances > 0, "شانس رایگان به اتمام رسیده است");
        --freeChances;
    } else if (priceType == PackPriceType::watchAd) {
        PackVideos& videos = call.Document<PackVideos>();
        Require(HasCredit(videos, pack), "تبلیغ‌های این پک هنوز کامل دیده نشده است.");
        // The credit is used up whole, even if the pack asked for fewer videos than had earned it.
        videos.credit = 0;
    } else {
        // A pack without a gem price for this type must not be opened for nothing.
        Require(pack.GetPackPriceInt(priceType) > 0);
        Wallet::Charge(call.Caller(), ResourceType::Gem, pack.GetPackPriceInt(priceType));
    }
}

QString BuyPack(Call& call)
{
    const auto job = call.Payload<JobRequest<QString>>();
    const Pack pack = PackOnSale(call, job.value);
    const PackPriceType priceType = PriceTypeOf(job, pack);
    Account& account = call.Caller();
    RequireOpening(account, pack, Pack::Amount(priceType));
    Pay(call, pack, priceType);

    PackProgress& progress = ProgressIn(account, pack);
    // Counts openings, not cards: a tenfold opening takes one purchase as a single one does.
    if (pack.quantity.isLimited)
        --progress.remainingMaxPurchases;
    std::vector<PlayerStruct> opened;
    while (Count(opened) < Pack::Amount(priceType)) {
        // The available players are worked out anew for each card, so an id recorded below is
        // taken into account by the next draw of the same opening.
        const PlayerRecord player = DrawFromPack(pack.Available(&progress), pack.dropRates);
        if (!pack.canDuplicate)
            progress.purchasedPlayerIds.push_back(player->id);
        opened.push_back(NewCards::Add(account, *player));
    }
    return Json::Write(std::tuple(*account.squad, opened, *account.res));
}

/// `adsLimit` openings can be earned within `packResetTime` hours of the first.
void EarnOpening(PackTimerStruct& state, PackVideos& videos, const Pack& pack, DateTime now)
{
    // A reset time of 0 has always passed, so the first opening ever earned starts a period. The
    // period runs from that opening, not from its first video.
    if (videos.resetTime <= now.ticks) {
        videos.resetTime = (now + TimeSpan::Hours(GameValues::Get().packResetTime)).ticks;
        state.opened = 0;
    }
    videos.credit = pack.watchAds;
    state.watched = 0;
    // With an adsLimit of 3, the third opening sets the time before which CountVideo refuses
    // further videos.
    if (++state.opened >= GameValues::Get().adsLimit)
        state.time = videos.resetTime;
}

QString CountVideo(Call& call)
{
    const Pack pack = PackOnSale(call, call.Payload<QString>());
    Require(pack.watchAds > 0);
    RequireOpening(call.Caller(), pack, 1);

    PackTimerStruct& state = call.Caller().gameTimers->pack;
    PackVideos& videos = call.Document<PackVideos>();
    // While an unused credit covers this pack, a further video is not counted and the reply only
    // repeats the state, so credits do not pile up.
    if (!HasCredit(videos, pack)) {
        Require(state.time <= call.now.ticks, "زمان باز کردن پک فرا نرسیده است");
        if (++state.watched >= pack.watchAds)
            EarnOpening(state, videos, pack, call.now);
    }
    return Json::Write(std::pair(state, HasCredit(videos, pack)));
}

} // namespace

void AddPackHandlers(HandlerTable& table)
{
    table.Listen(table.OnStart, CheckContent);
    table.Listen(table.OnAccountRead, AddProgressRecords);
    table.Add("RequestToBuyPackV2", BuyPack);
    table.Add("RequestToPackWatchAdV2", CountVideo);
}
