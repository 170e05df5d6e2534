/*
 * Weighs a shot, a pass and a dribble for the carrier and settles the choice with one random draw.
 * The place of the ball decides which formula applies: no shots before the shooting zone, mostly
 * crosses near the corner, and a blend by depth and width elsewhere. Nothing is kept between
 * calls, so the same context can bring another action next time.
 */
#include "match/realtime/play/PlayerActionDecider.h"

#include "engine/base/Maths.h"
#include "match/realtime/pitch/Draws.h"
#include "match/realtime/pitch/Pitch.h"

namespace {

/// What is left of 1 is the chance of a dribble.
struct Chances {
    float shoot;
    float pass;
};

/// From beside the corner flag there is little to do but cross.
constexpr Chances TightAngleChances{.shoot = 0.05f, .pass = 0.9f};

float ShootZoneStart(const MatchTuning& tuning)
{
    return Pitch::HalfW * tuning.shootingZoneStartRatio;
}

Chances ChancesOf(const DecisionContext& context, const MatchTuning& tuning)
{
    const float passing = (PlayerActionDecider::GetBasePassProbability(context.carrierPos) + context.passBonus) *
                          tuning.passProbabilityMultiplier;
    if (!PlayerActionDecider::IsInShootZone(context.ball, context.attackingDir, tuning))
        return {.shoot = 0, .pass = Clamp01(passing)};

    // Turned by the attacking direction, so that a larger x is nearer the attacked goal for either
    // side.
    const float x = context.ball.x() * context.attackingDir;
    const float y = std::abs(context.ball.y());
    if (std::abs(x - Pitch::HalfW) < 35 && y > 0.7f * Pitch::HalfH)
        return TightAngleChances;

    const float depth = InverseLerp(ShootZoneStart(tuning), Pitch::HalfW, x);
    const float width = InverseLerp(0.2f * Pitch::HalfH, Pitch::HalfH, y);
    const float shooting = Lerp(tuning.baseMinShootChance, tuning.baseMaxShootChance, depth);
    // Halfway into the zone and in the middle (depth 0.5, width 0), a passing value of 0.4 gives a
    // pass chance of 0.55 * 0.4 = 0.22. One on one, what the shot leaves goes to the dribble.
    return {.shoot = Clamp01(shooting + context.shootDecisionBonus) * (1 - width),
            .pass = context.isOneOnOne ? 0 : (1 - 0.9f * depth) * Clamp01(0.8f * width + passing)};
}

} // namespace

PlayerActionDecider::Action PlayerActionDecider::Decide(const DecisionContext& context, const MatchTuning& tuning)
{
    const Chances chances = ChancesOf(context, tuning);
    const float draw = Random::Value();
    if (draw < chances.shoot)
        return Action::Shoot;
    // One draw serves both tests, so the shot has priority: with shoot 0.3 and pass 0.8, the pass
    // keeps just 0.7 and no dribble is left.
    return draw < chances.shoot + chances.pass ? Action::Pass : Action::Dribble;
}

float PlayerActionDecider::GetBasePassProbability(PlayerPositions position)
{
    //                                GK     CB     LB     RB     DM    CM     LM    RM    AM    LW    RW    ST
    constexpr std::array Probabilities{0.95f, 0.85f, 0.55f, 0.55f, 0.8f, 0.65f, 0.4f, 0.4f, 0.5f, 0.3f, 0.3f, 0.2f};
    // The table is read by the enum's number, so its order must follow PlayerPositions.
    const int index = static_cast<int>(position);
    return HasIndex(Probabilities, index) ? Probabilities[index] : 0.5f;
}

bool PlayerActionDecider::IsInShootZone(QVector2D position, float attackingDir, const MatchTuning& tuning)
{
    return position.x() * attackingDir >= ShootZoneStart(tuning);
}
