/*
 * Holds the built content to the rules of the game's economy: no purchase can be resold at a
 * profit, and the advertised chances are true. Prices in gems are turned into coins at the shop's
 * worst rate, so that they compare with resale values. The last test needs no content and checks
 * the integrity value that Order puts in its price.
 */
#include "club/squad/SquadPrices.h"
#include "core/players/PlayersHolder.h"
#include "economy/packs/Pack.h"
#include "economy/shop/ShopRules.h"
#include "engine/base/Lists.h"
#include "support/BuiltContent.h"

#include <limits>

namespace {

int Resale(const Player& player)
{
    return SquadPrices::Sale(player.Overall(), player.cardType);
}

/// The coins that a gem buys in the shop's worst offer.
double CoinsPerGem(const GameConfig& config)
{
    // The fewest coins per gem make a pack look cheapest, which is the strictest case for the
    // resale rule. Offers of 100 coins for 2 gems and 300 for 5 give 50 and 60, so 50 counts. The
    // factor 1.0 keeps the division from rounding.
    const auto offers = ShopRules::Offers(config, ShopRules::Goods().front());
    return std::ranges::min(
        Map(offers, [](const OtherCurrencyStruct& offer) { return 1.0 * offer.value / offer.price; }));
}

TEST(Prices, NothingBoughtSellsForMoreThanItCost)
{
    const GameConfig config = BuiltContent::Load();
    for (const PlayerRecord& player : PlayersHolder::GetTransferWindowsPlayers())
        EXPECT_LT(Resale(*player), ShopRules::TransferPrice(*player)) << player->id.toStdString();

    for (const auto& [key, pack] : config.pack.Entries<Pack>()) {
        // What one player costs by the better of the two ways to buy. The whole-number division
        // rounds down, which can only make the limit stricter.
        const double cheapest = std::min(pack.price, pack.priceX10 / Pack::TenPlayers) * CoinsPerGem(config);
        for (const PackPlayer& player : pack.players)
            EXPECT_LT(Resale(*PlayersHolder::FindById(player.id)), cheapest) << key.toStdString();
    }
}

TEST(Prices, EveryPacksAdvertisedChancesAddUpAndCanCome)
{
    for (const auto& [key, pack] : BuiltContent::Config().pack.Entries<Pack>()) {
        SCOPED_TRACE(key.toStdString());
        const auto rate = [&](PlayerType rarity) { return OfRarity(pack.dropRates, rarity); };
        EXPECT_EQ(Sum(EnumValues<PlayerType>(), rate), 100);
        // Works in both directions: a rarity with a chance needs a player in the pack, and a
        // player in the pack needs a chance above 0.
        for (const PlayerType rarity : EnumValues<PlayerType>())
            EXPECT_EQ(rate(rarity) > 0, FindBy(pack.players, &PackPlayer::cardType, EnumName(rarity)) != nullptr);
    }
}

TEST(Prices, AnOrderTellsEveryPriceApartEvenWhenItsIntegrityValueWraps)
{
    using enum PackPriceType;
    constexpr int Highest = std::numeric_limits<int>::max();
    const int prices[] = {1, 2, 542'353, 542'354, 1'000'000, Highest - 1, Highest};
    for (const PackPriceType priceType : {X1, X10}) {
        // A set drops duplicates, so two prices that share a value leave it with fewer than seven
        // entries.
        std::set<int> values;
        for (const int price : prices)
            values.insert(Pack{.price = price, .priceX10 = price}.Order(priceType).price);
        EXPECT_EQ(values.size(), std::size(prices)) << EnumName(priceType).toStdString();
    }
}

} // namespace
