/*
 * Counts down what is left of each pack in the account's progress records. TotalFreeChance and
 * MaxPurchase store the allowance when they make a record, and afterwards return what remains.
 * FreePurchase and Purchase only take from a record that exists, so the allowance has to be asked
 * for first.
 */
#include "core/data/DataManager_Pack.h"

#include "core/data/DataManager.h"

namespace {

int Remaining(const QString& key, int PackProgress::* counter, int allowance)
{
    if (allowance <= 0)
        return 0;
    // Once there is a record, its counter wins over the allowance passed in. A new pack with 3
    // stores and returns 3; after one use it returns 2, even if the allowance is then given as 5.
    if (const PackProgress* pack = DataManager_Pack::GetPack(key))
        return pack->*counter;
    DataManager_Pack::GetOrCreatePack(key).*counter = allowance;
    return allowance;
}

void UseOne(const QString& key, int PackProgress::* counter)
{
    PackProgress* pack = DataManager_Pack::GetPack(key);
    // The counter stops at 0, and a pack without a record is left without one.
    if (pack && pack->*counter > 0)
        --(pack->*counter);
}

} // namespace

PackProgress* DataManager_Pack::GetPack(const QString& key)
{
    return DataManager::data ? FindBy(DataManager::data->packData.packs, &PackProgress::packId, key) : nullptr;
}

PackProgress& DataManager_Pack::GetOrCreatePack(const QString& key)
{
    PackProgress* pack = GetPack(key);
    // Only the look-up copes with a missing account; adding a record needs a loaded one. The
    // reference may become invalid when another record is added.
    return pack ? *pack : DataManager::data->packData.packs.emplace_back(key);
}

int DataManager_Pack::TotalFreeChance(const QString& key, int chance)
{
    return Remaining(key, &PackProgress::remainingFreeChances, chance);
}

bool DataManager_Pack::CheckFreePurchase(const QString& key)
{
    const PackProgress* pack = GetPack(key);
    // A pack without a record has no free opening, whereas CheckItemLeft treats it as still
    // available.
    return pack && pack->remainingFreeChances > 0;
}

void DataManager_Pack::FreePurchase(const QString& key)
{
    UseOne(key, &PackProgress::remainingFreeChances);
}

int DataManager_Pack::MaxPurchase(const QString& key, int quantity)
{
    return Remaining(key, &PackProgress::remainingMaxPurchases, quantity);
}

bool DataManager_Pack::CheckItemLeft(const QString& key)
{
    const PackProgress* pack = GetPack(key);
    return !pack || pack->remainingMaxPurchases > 0;
}

void DataManager_Pack::Purchase(const QString& key)
{
    UseOne(key, &PackProgress::remainingMaxPurchases);
}

void DataManager_Pack::SetPackPurchased(const QString& key, const std::vector<PlayerPtr>& players)
{
    std::vector<QString>& drawn = GetOrCreatePack(key).purchasedPlayerIds;
    for (const PlayerPtr& player : players) {
        // Each id is noted once, because GetPackLeft compares the length of this list with the
        // number of players in the pack.
        if (!Contains(drawn, player->id))
            drawn.push_back(player->id);
    }
}

bool DataManager_Pack::GetPackLeft(const QString& key, int playerCount)
{
    const PackProgress* pack = GetPack(key);
    return !pack || Count(pack->purchasedPlayerIds) != playerCount;
}
