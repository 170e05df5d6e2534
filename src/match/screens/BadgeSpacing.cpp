#include "match/screens/BadgeSpacing.h"

#include "engine/base/Lists.h"

namespace {

constexpr float Distance = 36;
constexpr int Passes = 3;

/// Sideways, by turns to the left and the right, so that a line opens into a zigzag.
QVector2D Nudge(int index)
{
    return {index % 2 == 0 ? -4.0f : 4.0f, 0};
}

} // namespace

std::vector<QVector2D> BadgeSpacing::Offsets(const std::vector<QVector2D>& positions, int pinned)
{
    const int count = Count(positions);
    std::vector<std::pair<int, int>> neighbours;
    for (int a = 0; a < count; ++a) {
        for (int b = a + 1; b < count; ++b) {
            if ((positions[a] - positions[b]).lengthSquared() < 4 * Distance * Distance)
                neighbours.emplace_back(a, b);
        }
    }

    std::vector<QVector2D> offsets(count);
    for (int pass = 0; pass < Passes; ++pass) {
        for (const auto [a, b] : neighbours) {
            const QVector2D apart = positions[a] + offsets[a] - positions[b] - offsets[b];
            const float overlap = Distance - apart.length();
            if (overlap <= 0)
                continue;
            const QVector2D push = (apart + Nudge(a)).normalized() * overlap;
            const float shareOfA = a == pinned ? 0 : b == pinned ? 1 : 0.5f;
            offsets[a] += push * shareOfA;
            offsets[b] -= push * (1 - shareOfA);
        }
    }
    return offsets;
}
