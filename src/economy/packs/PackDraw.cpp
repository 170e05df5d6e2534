/*
 * Draws in two steps, first a rarity and then a player of it.
 */
#include "economy/packs/PackDraw.h"

#include "core/players/PlayersHolder.h"
#include "core/util/Utilities.h"
#include "engine/base/Lists.h"

PlayerRecord DrawFromPack(const std::vector<PackPlayer>& candidates, const DropRate& dropRates)
{
    const auto records = Map(candidates, [](const PackPlayer& player) { return PlayersHolder::FindById(player.id); });
    DropRate possible;
    // The rate is assigned, not added, so three candidates of a rarity with rate 5 still weigh 5
    // together.
    for (const PlayerRecord& record : records)
        OfRarity(possible, record->Rarity()) = OfRarity(dropRates, record->Rarity());

    const PlayerType rarity = PlayersHolder::RandomType(possible);
    const auto pool = OfRarity(possible, rarity) > 0
                          ? Filter(records, [&](const PlayerRecord& record) { return record->Rarity() == rarity; })
                          : records;
    return pool[Utilities::Random(0, Count(pool) - 1)];
}
