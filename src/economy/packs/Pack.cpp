/*
 * Works out what an opening costs, which players a pack can still give and what an order sends.
 */
#include "economy/packs/Pack.h"

#include "engine/base/Lists.h"

namespace {

struct WireForm {
    const char* word;
    std::uint32_t integrity;
};

/// In the order of PackPriceType. The constants are odd, so no two prices share a product even when it wraps.
constexpr WireForm WireForms[] = {
    {"packF1x", 7919}, {"packF10x", 6113}, {"packFFreeChance", 48611}, {"packFWatchAd", 91577}};

} // namespace

int Pack::GetPackPriceInt(PackPriceType priceType) const
{
    if (priceType == PackPriceType::X10)
        return priceX10;
    return priceType == PackPriceType::X1 ? price : 0;
}

std::vector<PackPlayer> Pack::Available(const PackProgress* progress) const
{
    // Null progress means that nothing has been drawn yet, so the whole list is open.
    if (canDuplicate || !progress)
        return players;
    return Filter(players,
                  [&](const PackPlayer& player) { return !Contains(progress->purchasedPlayerIds, player.id); });
}

JobRequest<QString> Pack::Order(PackPriceType priceType) const
{
    const WireForm& form = WireForms[std::size_t(priceType)];
    const bool isPaid = priceType == PackPriceType::X1 || priceType == PackPriceType::X10;
    // The product is taken in unsigned arithmetic, where overflow wraps instead of being
    // undefined. At a price of 100 a single opening sends 791900; free and video openings send the
    // bare constant.
    const std::uint32_t factor = isPaid ? static_cast<std::uint32_t>(GetPackPriceInt(priceType)) : 1;
    return {static_cast<int>(factor * form.integrity), form.word, id};
}
