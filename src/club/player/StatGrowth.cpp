/*
 * Works out the stats to display for a card that has grown beyond its base overall. A table gives
 * the growth rate for a stat and a main position; the rate times the overall gained, rounded, is
 * added to the stored stat, and booster and skill bonuses go on top. The card itself is not
 * changed, as the sums are made on a copy of its profile.
 */
#include "club/player/StatGrowth.h"

#include "engine/base/Maths.h"
#include "engine/reflect/EnumParser.h"

namespace {

/// A row for each stat, and a column for each main position: GK, CB, LB, RB, DM, CM, LM, RM, AM, LW, RW, ST.
constexpr float Multipliers[][12] = {
    {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.4f, 0.4f, 0.4f, 0.7f, 1.0f, 1.0f, 1.0f}, // attacking_awareness
    {0.1f, 0.1f, 0.1f, 0.1f, 0.7f, 1.0f, 0.1f, 0.1f, 1.0f, 0.7f, 0.7f, 0.7f}, // ball_control
    {0.1f, 0.1f, 0.7f, 0.7f, 0.7f, 1.0f, 0.1f, 0.1f, 1.0f, 0.1f, 0.1f, 0.1f}, // short_pass
    {0.4f, 0.1f, 0.1f, 0.1f, 0.4f, 1.0f, 0.7f, 0.7f, 0.4f, 0.1f, 0.1f, 0.1f}, // long_pass
    {0.1f, 1.0f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.7f}, // heading
    {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, // free_kick
    {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.4f, 0.4f, 0.4f, 0.7f, 0.7f, 1.0f}, // finishing
    {0.1f, 0.1f, 0.4f, 0.4f, 0.1f, 0.7f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.7f}, // dribbling
    {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.4f, 0.1f, 0.1f, 0.7f, 0.4f, 0.4f, 1.0f}, // shot_power
    {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 1.0f}, // shot_accuracy
    {0.1f, 0.1f, 0.7f, 0.7f, 0.1f, 0.1f, 0.7f, 0.7f, 0.7f, 0.4f, 0.4f, 0.1f}, // curve
    {0.1f, 1.0f, 1.0f, 1.0f, 1.0f, 0.4f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, // defensive_awareness
    {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, // defensive_engagement
    {0.1f, 1.0f, 1.0f, 1.0f, 1.0f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, // tackle
    {0.1f, 0.7f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, // aggression
    {1.0f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, // goalkeeping_awareness
    {1.0f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, // gk_saving
    {1.0f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, // gk_reflex
    {0.1f, 0.4f, 1.0f, 1.0f, 0.1f, 0.1f, 1.0f, 1.0f, 0.1f, 1.0f, 1.0f, 0.4f}, // speed
    {0.1f, 0.1f, 1.0f, 1.0f, 0.1f, 0.1f, 1.0f, 1.0f, 0.1f, 1.0f, 1.0f, 0.4f}, // acceleration
    {0.1f, 1.0f, 0.1f, 0.1f, 1.0f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, // physical
    {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, // balance
    {0.1f, 0.1f, 1.0f, 1.0f, 0.7f, 0.7f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, // stamina
    {0.7f, 0.7f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, // jump
};

} // namespace

// Looks the rate up directly by the two enum values. The rows must therefore follow the order of
// PlayerOverallType and the columns that of PlayerPositions; inserting or moving a value in either
// enum means changing the table too. There is no range check, so both arguments must be real stats
// and positions.
float StatGrowth::GetStatGrowthMultiplier(PlayerOverallType stat, PlayerPositions position)
{
    return Multipliers[static_cast<int>(stat)][static_cast<int>(position)];
}

PlayerStats StatGrowth::ShownStats(const Player& player)
{
    // Bonuses are gathered apart from the profile, so that the growth rate applies to the overall
    // gained and never to them.
    PlayerStats bonuses;
    for (const auto& sources : {player.GetBoosterStats(), player.GetSkillsStats()}) {
        for (const OrderedMap<int>& stats : sources)
            bonuses.Add(stats);
    }

    // Points of overall gained since the base rating; 0 for a card that has not grown, which
    // leaves just the bonuses to add.
    const auto gain = static_cast<float>(player.Overall() - player.overall);
    PlayerStats shown = player.overall_details;
    // A stat that the profile lacks stays empty, even when a booster or skill names it. For a
    // centre-back who gained 10 points, an aggression of 70 grows by 0.7 * 10 = 7, and a bonus of
    // 3 makes it 80; his free kick has a rate of 0.1 and grows by 1.
    for (const PlayerOverallType stat : EnumValues<PlayerOverallType>()) {
        if (std::optional<int>& value = shown[stat])
            *value +=
                RoundToInt(GetStatGrowthMultiplier(stat, player.MainPosition()) * gain) + bonuses.ValueOr(stat, 0);
    }
    return shown;
}
