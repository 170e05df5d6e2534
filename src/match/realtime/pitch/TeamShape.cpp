#include "match/realtime/pitch/TeamShape.h"

#include "engine/base/Maths.h"
#include "match/realtime/pitch/FieldUtility.h"
#include "match/realtime/pitch/Pitch.h"

using enum PlayerPositions;

namespace {

/// Players are drawn to a point this far ahead of the ball.
constexpr float Lead = 0.09f * Pitch::HalfW;
/// How far a wide player comes in from his spot.
constexpr float FlankSlack = 10;
constexpr float lateralSpreadRadius = 25;
constexpr float MidfieldReach = 200;

/// The part of the way to the ball that a player goes.
struct Pull {
    float along;
    float across;
};

/// `ballDepth` is how far the ball is into the half that the side attacks.
Pull PullOf(PlayerPositions position, bool isDefending, float ballDepth)
{
    const auto byPhase = [isDefending](float base, float defendingFactor, float overlap = 0) {
        constexpr float AttackingFactor = 1.15f;
        return isDefending ? base * defendingFactor : base * AttackingFactor + overlap;
    };
    switch (position) {
    case GK:
        return {0.05f, 0.5f};
    case CB:
        return {byPhase(0.3f, 1.4f, 0.05f), 0.25f};
    case LB:
    case RB:
        return {byPhase(0.35f, 1.6f, 0.05f), 0.1f};
    case DM:
        return {byPhase(0.4f, 1.4f), 0.1f};
    case CM:
        return {byPhase(0.55f, 0.9f), 0.15f};
    case LM:
    case RM:
        return {byPhase(0.75f, 0.9f), 0.15f};
    case AM:
        if (ballDepth < 0)
            return {0.2f, 0.25f};
        return ballDepth < Pitch::HalfW / 2 ? Pull{0.6f, 0.3f} : Pull{0.7f, 0.35f};
    case LW:
    case RW:
        return ballDepth < 0 ? Pull{0.2f, 0.3f} : Pull{0.8f, 0.45f};
    case ST:
        break;
    }
    return ballDepth < 0 ? Pull{0.15f, 0.2f} : Pull{0.85f, 0.4f};
}

/// A keeper stays before his goal, and ventures further out while his side has the ball.
void KeepInGoal(float& depth, float& y, bool isDefending)
{
    const float reach = Pitch::GoalHalfHeight * (isDefending ? 1 : 0.3f);
    y = std::clamp(y, -reach, reach);
    depth = std::clamp(depth, -Pitch::HalfW, -Pitch::HalfW + (isDefending ? 30 : 50));
}

} // namespace

QVector2D TeamShape::CalculateTargetPosition(const MatchVisualPlayer& player, QVector2D base,
                                             const Situation& situation, float roaming)
{
    // A depth is an x that grows towards the attacked goal.
    const float direction = situation.attacksRight ? 1 : -1;
    const float ballDepth = situation.ball.x() * direction;
    const PlayerPositions position = player.CurrentPosition;
    const Pull pull = PullOf(position, situation.isDefending, ballDepth);

    float depth = Lerp(base.x() * direction, ballDepth + Lead, pull.along);
    if (position == ST)
        depth = std::max(depth, 0.0f);
    if (position != GK && situation.holdsGround)
        depth = std::max(depth, player.position.x() * direction);

    float y = Lerp(base.y(), situation.ball.y(), pull.across);
    if (position == LM || position == LW)
        y = std::max(y, base.y() - FlankSlack);
    else if (position == RM || position == RW)
        y = std::min(y, base.y() + FlankSlack);
    else if (position == ST && std::abs(ballDepth) < MidfieldReach)
        y += lateralSpreadRadius * roaming;
    else if (position == GK)
        KeepInGoal(depth, y, situation.isDefending);

    return FieldUtility::ClampToField({depth * direction, y});
}
