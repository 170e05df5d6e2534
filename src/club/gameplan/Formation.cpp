#include "club/gameplan/Formation.h"

namespace {

/// The players of one position stand on a line across the pitch, `spacing` apart and centred on `centre`.
struct Line {
    FormationSpot centre;
    float spacing = 0;
};

constexpr float Left = 0.16f;
constexpr float Middle = 0.5f;
constexpr float Right = 0.84f;

/// By PlayerPositions.
constexpr std::array<Line, 12> Lines{{
    {{0.065f, Middle}},       // GK
    {{0.2f, Middle}, 0.31f},  // CB
    {{0.305f, Left}},         // LB
    {{0.305f, Right}},        // RB
    {{0.41f, Middle}, 0.31f}, // DM
    {{0.53f, Middle}, 0.34f}, // CM
    {{0.64f, Left}},          // LM
    {{0.64f, Right}},         // RM
    {{0.69f, Middle}},        // AM
    {{0.78f, Left}},          // LW
    {{0.78f, Right}},         // RW
    {{0.89f, Middle}, 0.31f}, // ST
}};

} // namespace

Formation::Formation(FormationType type) : formationType(type), _positions(FormationHelper::GetRequiredPositions(type))
{
}

FormationSpot Formation::CurrentPlayerTransformPositoin(int slot) const
{
    const PlayerPositions position = CurrentPlayerPosition(slot);
    const Line& line = Lines.at(static_cast<int>(position));
    const auto before = static_cast<float>(std::count(_positions.begin(), _positions.begin() + slot, position));
    const auto total = static_cast<float>(std::ranges::count(_positions, position));
    return {line.centre.x, line.centre.y + (before - (total - 1) / 2) * line.spacing};
}
