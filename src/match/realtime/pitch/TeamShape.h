#pragma once

#include "match/realtime/pitch/MatchVisualPlayer.h"

/// Where a player wants to be: his formation spot, drawn towards the ball as his position asks.
namespace TeamShape {

struct Situation {
    QVector2D ball;
    bool attacksRight = true;
    bool isDefending = false;
    /// Outfield players do not run back while their side has the ball.
    bool holdsGround = false;
};

/// `roaming`, from -1 to 1, is how far a striker strays sideways while the ball is in midfield.
QVector2D CalculateTargetPosition(const MatchVisualPlayer& player, QVector2D base, const Situation& situation,
                                  float roaming);

} // namespace TeamShape
