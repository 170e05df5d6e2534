#pragma once

#include "core/model/Player.h"

/// Draws the squad of a new club.
namespace InitialePlayer {

inline constexpr int SquadSize = 17;

/// Eleven starters in the shape of `B_433` and six substitutes, all rested. Raises an error when the database holds
/// too few players.
std::vector<PlayerPtr> GetRandomFormation();

} // namespace InitialePlayer
