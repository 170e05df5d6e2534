/*
 * Merges the three older dictionaries, each keyed by pack id, into one list with a single record
 * for each pack.
 */
#include "core/data/PackMigration.h"

#include "engine/base/Lists.h"

UserPackData MigratedPackData(const ChanceConstractor& chances)
{
    UserPackData migrated{.chanceMultiplier = chances.chanceMultiplier};
    const auto addPacksOf = [&](const auto& dictionary) {
        for (const auto& [packId, value] : dictionary.Items) {
            // The record made at a pack's first appearance already draws on all three
            // dictionaries, so a later one has nothing to add. A pack in both `item` and `max` is
            // added by the first pass and skipped by the second.
            if (FindBy(migrated.packs, &PackProgress::packId, packId))
                continue;
            migrated.packs.push_back({.packId = packId,
                                      .remainingFreeChances = chances.item.GetValue(packId),
                                      .remainingMaxPurchases = chances.max.GetValue(packId),
                                      .purchasedPlayerIds = chances.purchased.GetValue(packId)});
        }
    };
    addPacksOf(chances.item);
    addPacksOf(chances.max);
    addPacksOf(chances.purchased);
    return migrated;
}
