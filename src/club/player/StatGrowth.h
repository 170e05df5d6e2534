#pragma once

#include "core/model/Player.h"

/// How the details screen lets a footballer's stats grow with his overall. Matches know nothing of this growth.
namespace StatGrowth {

/// The points that a stat gains with each point of overall.
float GetStatGrowthMultiplier(PlayerOverallType stat, PlayerPositions position);

/// Each stat of the card's profile, with its growth and the bonuses of boosters and skills.
PlayerStats ShownStats(const Player& player);

} // namespace StatGrowth
