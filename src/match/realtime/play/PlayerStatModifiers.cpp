/*
 * Reduces several stats to one weighted mean and scales it into a speed, a distance factor, a
 * delay or a chance for the systems of the pitch. Composites count a missing stat as 50 and are
 * held within limits, while the shooting accuracy and the keeper's reaction count it as 100 and
 * have none. The functions keep no state, and apart from the save check, which rolls the dice,
 * they give the same answer for the same stats.
 */
#include "match/realtime/play/PlayerStatModifiers.h"

#include "engine/base/Maths.h"
#include "match/realtime/pitch/Draws.h"

using enum PlayerOverallType;

namespace PlayerStatModifiers {

namespace {

using WeightedStats = std::initializer_list<std::pair<PlayerOverallType, float>>;

/// The weighted mean of the stats, with 100 as 1.
float Mean(const PlayerStats& details, WeightedStats stats, int defaultValue)
{
    float sum = 0;
    float weights = 0;
    for (const auto& [name, weight] : stats) {
        sum += GetStat(details, name, defaultValue) * weight;
        weights += weight;
    }
    // Dividing by the sum of the weights means that they need not add up to 1, but the list must
    // not be empty.
    return sum / weights / 100;
}

float GetCompositeMultiplier(const PlayerStats& details, WeightedStats stats, float min = 0.5f, float max = 1.5f)
{
    // A mean of 80 gives 0.8. With the default limits, means below 50 all count as 0.5.
    return std::clamp(Mean(details, stats, 50), min, max);
}

/// Unlike a composite, it has no limits and gives full marks for a missing stat.
float GetMulty(const PlayerStats& details, WeightedStats stats)
{
    return Mean(details, stats, 100);
}

} // namespace

float GetStat(const PlayerStats& details, PlayerOverallType key, int defaultValue)
{
    return static_cast<float>(details.ValueOr(key, defaultValue));
}

float GetPlayerSpeed(const PlayerStats& stats)
{
    // With both stats at 100 he runs 185 units a second, with both at 50 he runs 92.5.
    return (GetStat(stats, speed) * 0.7f + GetStat(stats, acceleration) * 0.3f) * 1.85f;
}

float GetStaminaMultiplier(const Player& player)
{
    // A stamina of 50 gives 0.8, and an exhausted player still keeps 0.6 of his pace.
    return Lerp(0.6f, 1, static_cast<float>(player.stamina) / 100);
}

float GetDribbleDistanceMultiplier(const PlayerStats& stats)
{
    return GetCompositeMultiplier(stats, {{dribbling, 0.5f}, {ball_control, 0.3f}, {speed, 0.2f}});
}

float GetDodgeChance(const PlayerStats& stats)
{
    const float skill = GetCompositeMultiplier(stats, {{dribbling, 0.4f}, {ball_control, 0.3f}, {acceleration, 0.3f}});
    // Skill 0.8 gives 0.15 - 0.08 = 0.07. Skill 0.5 would give -0.05 and is lifted to 0.05.
    return std::clamp(0.15f + (skill - 1) * 0.4f, 0.05f, 0.5f);
}

float GetPlayerBallControll(const PlayerStats& stats)
{
    // The better the control, the shorter the time: 80 gives 0.2, and 100 gives 0.
    return 1 - GetStat(stats, ball_control) / 100;
}

float GetPassSuccessBonus(const PlayerStats& stats)
{
    const float skill = GetCompositeMultiplier(stats, {{short_pass, 0.4f}, {long_pass, 0.3f}, {ball_control, 0.3f}});
    // Skill 1 is the neutral point, and less takes something off: 0.8 gives -0.04.
    return (skill - 1) * 0.2f;
}

float GetPassAccuracy(const PlayerStats& stats)
{
    return GetCompositeMultiplier(stats, {{short_pass, 0.6f}, {long_pass, 0.4f}}, 0, 1);
}

float GetCrossSuccessChance(const PlayerStats& stats)
{
    return GetCompositeMultiplier(stats, {{curve, 0.4f}, {long_pass, 0.3f}, {short_pass, 0.3f}}) * 0.7f;
}

float GetShootDecisionBonus(const PlayerStats& stats)
{
    return (GetCompositeMultiplier(stats, {{attacking_awareness, 0.5f}, {finishing, 0.5f}}) - 1) * 0.25f;
}

float GetShootAccuracy(const PlayerStats& stats)
{
    return GetMulty(stats, {{shot_accuracy, 0.6f}, {curve, 0.2f}, {finishing, 0.2f}});
}

float GetShotPower(const PlayerStats& stats)
{
    return Clamp01(GetStat(stats, shot_power) / 100);
}

float GetGoalkeeperReactionMultiplier(const PlayerStats& stats)
{
    return GetMulty(stats, {{gk_saving, 0.3f}, {gk_reflex, 0.5f}, {goalkeeping_awareness, 0.2f}});
}

float GetSaveChance(const PlayerStats& gkStats, float shotPowerStat, float shotDistance)
{
    const float keeper =
        GetCompositeMultiplier(gkStats, {{gk_saving, 0.35f}, {gk_reflex, 0.35f}, {goalkeeping_awareness, 0.3f}}, 0, 1);
    const float range = InverseLerp(150, 400, shotDistance);
    // The power is a share of 1 here, not a stat out of 100. Power 0.5 from 275 units (range 0.5)
    // against a keeper of 0.8 gives 0.7 * (0.2 + 0.8) = 0.7.
    return Clamp01((1 - 0.6f * shotPowerStat) * (range * 0.4f + keeper));
}

bool CheckSaveSuccess(const PlayerStats& gkStats, float shotPowerStat, float shotDistance)
{
    return Draws::Chance(GetSaveChance(gkStats, shotPowerStat, shotDistance));
}

float GetTackleApproachSpeedMultiplier(const PlayerStats& stats)
{
    return GetCompositeMultiplier(stats, {{speed, 0.5f}, {acceleration, 0.5f}});
}

float GetTackleWinChanceBonus(const PlayerStats& stats, int overall, bool isDefender)
{
    const float skill =
        isDefender ? GetCompositeMultiplier(stats, {{tackle, 0.4f}, {defensive_awareness, 0.3f}, {aggression, 0.3f}})
                   : GetCompositeMultiplier(stats, {{attacking_awareness, 0.3f}, {balance, 0.4f}, {dribbling, 0.3f}});
    // The same scale serves both men, so that a duel can subtract one from the other. An overall
    // of 81 with skill 0.8 gives 0.75 * 0.8 = 0.6.
    return static_cast<float>(overall) / 108 * skill;
}

float GetFoulChance(const PlayerStats& defenderStats)
{
    const float rashness = (100 - GetStat(defenderStats, tackle)) * 0.3f + GetStat(defenderStats, aggression) * 0.5f +
                           (100 - GetStat(defenderStats, defensive_awareness)) * 0.2f;
    // Tackle 60, aggression 80 and awareness 50 make a rashness of 12 + 40 + 10 = 62, hence 0.155.
    // At 60 or less the lower limit of 0.15 applies.
    return std::clamp(rashness / 100 * 0.25f, 0.15f, 0.5f);
}

float GetYellowCardChance(const PlayerStats& defenderStats)
{
    const float roughness =
        GetStat(defenderStats, aggression) / 100 * 0.6f + (100 - GetStat(defenderStats, tackle)) / 100 * 0.4f;
    // Aggression 80 and tackle 60 give (0.48 + 0.16) * 0.5 = 0.32.
    return std::clamp(roughness * 0.5f, 0.1f, 0.7f);
}

} // namespace PlayerStatModifiers
