#pragma once

#include "core/model/Player.h"

/// Draws the squad of a new club.
namespace InitialePlayer {

inline constexpr int SquadSize = 17;

/// What the draw puts at a place of the new squad: a card of this main position, and a Premium one only where
/// `mayBePremium`.
struct StartingPlace {
    PlayerPositions position;
    bool mayBePremium = false;
};

/// The place of the new squad with this formation position, from 0 to `SquadSize` - 1.
StartingPlace PlaceOf(int formationPosition);

/// Eleven starters in the shape of `B_433` and six substitutes, all rested. Raises an error when the database holds
/// too few players.
std::vector<PlayerPtr> GetRandomFormation();

} // namespace InitialePlayer
