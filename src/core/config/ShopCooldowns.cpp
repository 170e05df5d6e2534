/*
 * Maps each shop resource to its stored ready moment and to its cool-down length. Free rewards
 * take their minutes from GameValues, while booster and skill offers take them from the shop
 * section of the given configuration.
 */
#include "core/config/ShopCooldowns.h"

#include "core/config/ConfigEntries.h"
#include "core/config/GameValues.h"
#include "engine/base/Lists.h"

namespace {

int OfferMinutes(const GameConfig& config, const QString& page, ResourceType type)
{
    const auto offers = config.shop.Entry<OtherCurrencyData>(page).data;
    // The offer's id must equal the enumerator's name, so BoosterSe needs an offer with the id
    // "BoosterSe" on the page "Booster". An absent offer gives 0, but a missing page raises an
    // error in Entry.
    const auto* offer = FindBy(offers, &OtherCurrencyStruct::id, EnumName(type));
    return offer ? offer->time : 0;
}

} // namespace

// The pointer leads into the caller's timers, so writing through it changes them, and it is valid
// only as long as they are.
std::int64_t* ShopCooldowns::MomentOf(GameTimers& timers, ResourceType type)
{
    // In the order of ResourceType.
    const std::array<std::int64_t*, 9> moments{&timers.shopFreeGemTime,
                                               &timers.shopFreeCoinTime,
                                               &timers.shopFreeTTokenTime,
                                               &timers.shopFreeAnalyzeTokenTime,
                                               nullptr,
                                               &timers.shopBoosterSeTime,
                                               &timers.shopBoosterRaTime,
                                               &timers.shopSkillSeTime,
                                               &timers.shopSkillRaTime};
    // The enum value is the index, so a new resource needs its place in the array. A value beyond
    // the nine entries makes at() throw instead of reading past the end.
    return moments.at(std::size_t(type));
}

int ShopCooldowns::Minutes(ResourceType type, const GameConfig& config)
{
    using enum ResourceType;
    switch (type) {
    case Gem:
        return GameValues::Get().shopFreeGemTime;
    case Coin:
        return GameValues::Get().shopFreeCoinTime;
    case TToken:
        return GameValues::Get().shopFreeTTokenTime;
    case AnalyzeToken:
        return GameValues::Get().shopFreeAnalyzeTokenTime;
    case BoosterSe:
    case BoosterRa:
        return OfferMinutes(config, "Booster", type);
    case SkillSe:
    case SkillRa:
        return OfferMinutes(config, "Skill", type);
    case Energy:
        break;
    }
    return 0;
}
