/*
 * Loads the booster catalogue from the configuration and finds entries by id.
 */
#include "core/players/BoosterManager.h"

#include "engine/base/Lists.h"

void BoosterManager::Initialize(const GameConfig& config)
{
    auto all = config.booster.Entry<std::vector<BoosterDto>>("Legendary");
    Regular = config.booster.Entry<std::vector<BoosterDto>>("Regular");
    // Both reads come before Data changes, so a failing one leaves the old lists.
    all.insert(all.end(), Regular.begin(), Regular.end());
    Data = std::move(all);
}

const BoosterDto* BoosterManager::Find(const QString& key)
{
    return key.isEmpty() ? nullptr : FindBy(Data, &BoosterDto::boosterId, key);
}
