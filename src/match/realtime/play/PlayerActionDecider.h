#pragma once

#include "match/realtime/MatchTuning.h"

/// What the carrier weighs up before he acts.
struct DecisionContext {
    /// The slot that he fills.
    PlayerPositions carrierPos = PlayerPositions::CM;
    QVector2D ball;
    float attackingDir = 1;
    float passBonus = 0;
    float shootDecisionBonus = 0;
    /// No outfield opponent is nearer to the goal line than the ball.
    bool isOneOnOne = false;
};

/// The carrier's own choice, when the user has given no order.
namespace PlayerActionDecider {

enum class Action { Shoot, Pass, Dribble };

Action Decide(const DecisionContext& context, const MatchTuning& tuning);
float GetBasePassProbability(PlayerPositions position);
bool IsInShootZone(QVector2D position, float attackingDir, const MatchTuning& tuning);

} // namespace PlayerActionDecider
