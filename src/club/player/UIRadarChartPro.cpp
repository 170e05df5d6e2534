/*
 * Condenses a footballer's many stats into six axes for a radar chart. Goalkeepers and outfield
 * players have their own lists of axes, each axis a weighted mean of a few stats. The result is
 * scaled by a fixed full rating, and labels and values are produced from the same list so that
 * their indexes match.
 */
#include "club/player/UIRadarChartPro.h"

#include "engine/base/Lists.h"

namespace {

using enum PlayerOverallType;

/// The rating that reaches the frame.
constexpr float FullRating = 115;

struct Axis {
    QString label;
    std::vector<std::pair<PlayerOverallType, float>> weights;
};

// The weights of each axis add up to 1, here and for goalkeepers, which keeps an axis on the same
// scale as a single stat. Keep that sum when changing a weight.
const std::vector<Axis> OutfieldAxes{
    {"دفاع", {{defensive_engagement, 0.25f}, {defensive_awareness, 0.25f}, {tackle, 0.25f}, {aggression, 0.25f}}},
    {"فیزیک", {{physical, 0.4f}, {stamina, 0.25f}, {jump, 0.15f}, {balance, 0.1f}, {aggression, 0.1f}}},
    {"پاس", {{short_pass, 0.4f}, {long_pass, 0.3f}, {ball_control, 0.2f}, {free_kick, 0.1f}}},
    {"شوت", {{finishing, 0.2f}, {shot_power, 0.2f}, {shot_accuracy, 0.2f}, {curve, 0.2f}, {free_kick, 0.2f}}},
    {"دریبل", {{dribbling, 0.5f}, {ball_control, 0.35f}, {balance, 0.15f}}},
    {"سرعت", {{speed, 0.6f}, {acceleration, 0.4f}}},
};

const std::vector<Axis> GoalkeeperAxes{
    {"هوش", {{goalkeeping_awareness, 1}}},
    {"مهار‌توپ", {{gk_saving, 1}}},
    {"پرش", {{jump, 1}}},
    {"شروع‌مجدد", {{short_pass, 0.3f}, {long_pass, 0.4f}, {shot_power, 0.3f}}},
    {"فیزیک", {{physical, 0.2f}, {stamina, 0.15f}, {jump, 0.25f}, {balance, 0.3f}, {aggression, 0.1f}}},
    {"واکنش", {{gk_reflex, 1}}},
};

// With a speed of 100 and an acceleration of 80 the speed axis is 0.6 * 100 + 0.4 * 80 = 92, and
// 92 / 115 = 0.8 of the way to the frame. A missing stat counts as 0 and its weight is not shared
// out, so it pulls the axis down.
float ValueOf(const PlayerStats& stats, const Axis& axis)
{
    float rating = 0;
    for (const auto& [stat, weight] : axis.weights)
        rating += weight * static_cast<float>(stats.ValueOr(stat, 0));
    return rating / FullRating;
}

} // namespace

void UIRadarChartPro::SetStats(const PlayerStats& stats, bool isGK)
{
    const std::vector<Axis>& axes = isGK ? GoalkeeperAxes : OutfieldAxes;
    axisLabels = Map(axes, &Axis::label);
    values = Map(axes, std::bind_front(ValueOf, stats));
}
