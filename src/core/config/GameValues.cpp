/*
 * Holds the one current set of tuning values and replaces it as a whole.
 */
#include "core/config/GameValues.h"

#include "core/model/Player.h"
#include "engine/base/Lists.h"

namespace {

GameValues current;

} // namespace

int PlayerUpgradeCostsDto::Cost(PlayerType type, int level) const
{
    const std::vector<int>& costs = OfRarity(*this, type);
    // Levels at or above the top one share the last step's cost. A list too short for the index
    // gives 0.
    const int index = std::min(level, Player::MaxLevel - 1);
    return HasIndex(costs, index) ? costs[index] : 0;
}

const GameValues& GameValues::Get()
{
    return current;
}

void GameValues::Initialize(const GameConfig& config)
{
    const auto entry = config.gameValues.Entry<GameValuesParser>("GameValues");
    if (!entry.adType)
        throw Error("Configuration entry 'GameValues': adType is missing");
    // Assigned before the event, so listeners that call Get see the new values.
    current = {entry, entry.analyzeTime};
    OnDataReady.Raise();
}
