#pragma once

#include "core/model/PlayerEnums.h"

/// What a footballer loses by playing out of position.
namespace PlayerOverall {

/// The share that is lost, from 0 to 1.
float GetReductionPercent(PlayerPositions mainPos, PlayerPositions currentPos);

int Overall(PlayerPositions mainPos, PlayerPositions currentPos, int overall);

} // namespace PlayerOverall
