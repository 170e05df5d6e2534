#pragma once

#include "core/config/ConfigEntries.h"
#include "core/config/GameConfig.h"
#include "core/model/Player.h"
#include "core/model/ResourceType.h"

#include <span>

/// The tabs of the shop. `SpecialOffer` and `Ticket` have nothing behind them, and are not shown.
BOOST_DEFINE_ENUM_CLASS(ShopMenuType, Gem, Coin, TToken, Analyzetoken, Booster, Skill, SpecialOffer, PromoCode, Extra,
                        Ticket)

/// A resource that the shop sells.
struct ShopGoods {
    ResourceType resType;
    ResourceType costType;
    ShopMenuType tab;
    /// The entry of the configuration's section "shop" that lists its offers.
    QString entry;
    /// What a purchase request calls it.
    QString priceType;
    /// A timed kind has one offer, whose id is the kind's name, and a cool-down after each purchase.
    bool isTimed = false;
};

/// What the shop and the transfer window sell, and at what price. The game and the server share these.
namespace ShopRules {

std::span<const ShopGoods> Goods();
/// The active offers, in the configuration's order.
std::vector<OtherCurrencyStruct> Offers(const GameConfig& config, const ShopGoods& goods);
std::optional<OtherCurrencyStruct> FindOffer(const GameConfig& config, const ShopGoods& goods, const QString& id);

/// What a video earns; nothing for a resource that has no free card.
std::optional<int> FreeReward(ResourceType type);

/// The coins for the next squad places; nothing once all have been bought.
std::optional<int> SquadPlacesPrice(int purchasesMade);

/// In coins; nothing for a player who is not on offer.
std::optional<int> TransferPrice(const Player& player);

} // namespace ShopRules
