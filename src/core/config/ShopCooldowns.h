#pragma once

#include "core/config/GameConfig.h"
#include "core/model/GameTimers.h"
#include "core/model/ResourceType.h"

/// The cool-downs of the shop's free rewards and timed offers, as both the game and the server keep them.
namespace ShopCooldowns {

/// The moment at which that resource's reward or offer is ready again. Null for energy, which has none.
std::int64_t* MomentOf(GameTimers& timers, ResourceType type);

/// 0 for an offer that the shop does not have.
int Minutes(ResourceType type, const GameConfig& config);

} // namespace ShopCooldowns
