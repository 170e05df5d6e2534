/*
 * Turns a pack and the user's progress into the card that the pack screen shows. Of fills in what
 * stays the same for a pack and then calls InitializeButtons, which PackManager calls again after
 * an opening. The timer text is left empty here, for PackManager's SaleTimer to write.
 */
#include "economy/packs/PackController.h"

#include "core/data/DataManager_Pack.h"
#include "core/players/PlayerTypeHelper.h"
#include "core/util/Utilities.h"
#include "economy/packs/PackCatalogue.h"
#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"
#include "engine/text/Markup.h"

namespace {

std::vector<PackRarity> InitializeRarities(const DropRate& dropRates)
{
    std::vector<PackRarity> rarities;
    for (const PlayerType type : EnumValues<PlayerType>()) {
        const QString name = EnumName(type);
        if (const int percent = OfRarity(dropRates, type); percent > 0)
            rarities.push_back({PlayerTypeHelper::CardType(name), PlayerTypeHelper::CardTypeColor(name), percent});
    }
    return rarities;
}

} // namespace

PackController PackController::Of(const Pack& pack)
{
    const QString rarity =
        Markup::Colored(PlayerTypeHelper::CardType(pack.cardType), PlayerTypeHelper::CardTypeColorToHex(pack.cardType));
    PackController card{.id = pack.id,
                        .background = PackImageHolder::GetPack(pack),
                        .wrapper = PackImageHolder::GetWrapper(pack),
                        .cardName = pack.cardName,
                        .cardType = rarity + " - " + (pack.canDuplicate ? "بازیکن تکراری" : "بازیکن ثابت"),
                        .players = PackCatalogue::PreviewCards(pack.players),
                        .rarities = InitializeRarities(pack.dropRates)};
    card.InitializeButtons(pack);
    return card;
}

void PackController::InitializeButtons(const Pack& pack)
{
    const DateTime now = Utilities::GetCurTime();
    const bool isOnSale = pack.IsOnSale(now);
    isUpcoming = now.ticks < pack.startDate;
    totalPlayer = QString("%1 بازیکن").arg(Count(pack.players));
    if (pack.quantity.isLimited)
        maxPurchaseNoticTxt =
            QString("تعداد : %1").arg(DataManager_Pack::MaxPurchase(pack.id, pack.quantity.maxPurchase));

    // Cleared first, as a card is updated in place and the branches below set just the buttons
    // that apply.
    freeChances = price = priceX10 = watchAds = 0;
    // While free chances remain they are the sole button, so a pack with 2 of them shows no price.
    // Outside the sale even they are hidden.
    if (const int chances = DataManager_Pack::TotalFreeChance(pack.id, pack.quantity.freeChance); chances > 0) {
        freeChances = isOnSale ? chances : 0;
        return;
    }

    const int available = Count(pack.Available(DataManager_Pack::GetPack(pack.id)));
    if (!pack.canDuplicate)
        totalPlayer = QString("%1 / <color=grey>%2</color> ").arg(available).arg(Count(pack.players));
    if (isOnSale && available > 0)
        price = pack.price;
    // If 12 players are listed and 4 already drawn, 8 are left: the single price shows and the
    // price for ten does not. A pack that repeats players counts its whole list here, so it too
    // needs ten entries.
    if (isOnSale && available >= Pack::TenPlayers)
        priceX10 = pack.priceX10;
    if (available > 0)
        watchAds = pack.watchAds;
}
