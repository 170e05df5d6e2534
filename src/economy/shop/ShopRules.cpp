/*
 * Answers what is for sale and at what price, from a fixed table of goods and the configuration.
 * Offers joins the two, and FindOffer searches only its result, so an inactive offer can be
 * neither listed nor found by id. A missing entry or price yields an empty list or no value
 * instead of an error.
 */
#include "economy/shop/ShopRules.h"

#include "core/config/GameValues.h"
#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"

std::span<const ShopGoods> ShopRules::Goods()
{
    using enum ResourceType;
    // Static, so that the returned span stays valid after the call.
    static const ShopGoods goods[] = {
        {Coin, Gem, ShopMenuType::Coin, "Coin", "coin"},
        {TToken, Gem, ShopMenuType::TToken, "TToken", "ttoken"},
        {AnalyzeToken, Gem, ShopMenuType::Analyzetoken, "AnalyzeToken", "analyze"},
        {BoosterSe, Coin, ShopMenuType::Booster, "Booster", "BoosterSe", true},
        {BoosterRa, Coin, ShopMenuType::Booster, "Booster", "BoosterRa", true},
        {SkillSe, Coin, ShopMenuType::Skill, "Skill", "SkillSe", true},
        {SkillRa, Coin, ShopMenuType::Skill, "Skill", "SkillRa", true},
    };
    return goods;
}

std::vector<OtherCurrencyStruct> ShopRules::Offers(const GameConfig& config, const ShopGoods& goods)
{
    // An entry missing from the configuration means no offers; the check keeps Entry from being
    // asked for it.
    if (!config.shop.data.Contains(goods.entry))
        return {};
    return Filter(config.shop.Entry<OtherCurrencyData>(goods.entry).data, [&](const OtherCurrencyStruct& offer) {
        // Two timed kinds share an entry, so the id tells them apart: from "Booster", BoosterSe
        // takes only the offer whose id is "BoosterSe".
        return offer.active && (!goods.isTimed || offer.id == EnumName(goods.resType));
    });
}

std::optional<OtherCurrencyStruct> ShopRules::FindOffer(const GameConfig& config, const ShopGoods& goods,
                                                        const QString& id)
{
    const auto offers = Offers(config, goods);
    const OtherCurrencyStruct* offer = FindBy(offers, &OtherCurrencyStruct::id, id);
    // Returns a copy, since the pointer leads into a local list that ends with this call.
    return offer ? std::optional(*offer) : std::nullopt;
}

std::optional<int> ShopRules::FreeReward(ResourceType type)
{
    const GameValues& values = GameValues::Get();
    switch (type) {
    case ResourceType::Gem:
        return values.shopFreeGemReward;
    case ResourceType::Coin:
        return values.shopFreeCoinReward;
    case ResourceType::TToken:
        return values.shopFreeTTokenReward;
    case ResourceType::AnalyzeToken:
        return values.shopFreeAnalyzeTokenReward;
    default:
        return std::nullopt;
    }
}

std::optional<int> ShopRules::SquadPlacesPrice(int purchasesMade)
{
    const GameValues& values = GameValues::Get();
    // Both the allowed count and the length of the price list set a limit. With 5 allowed but 3
    // prices, 2 purchases made still give the third price, and 3 give none.
    if (purchasesMade >= values.incFormTotalPurchase || !HasIndex(values.incFormPrices, purchasesMade))
        return std::nullopt;
    return values.incFormPrices[purchasesMade];
}

std::optional<int> ShopRules::TransferPrice(const Player& player)
{
    // Prices are keyed by the highest strength written as text, so 85 looks up "85". A player
    // needs both the flag and a price to be on offer.
    const int* price = GameValues::Get().TransferWindowsPlayerPrices.Find(QString::number(player.max_overall));
    return player.transferWindows && price ? std::optional(*price) : std::nullopt;
}
