#pragma once

#include "core/model/Player.h"

namespace PassTargetProbabilities {

/// How much a player of one main position likes to pass to one of another. With 0 he never does.
float GetWeight(PlayerPositions carrier, PlayerPositions target);

} // namespace PassTargetProbabilities
