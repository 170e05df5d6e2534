#include "match/screens/BadgeSpacing.h"

#include "engine/base/Lists.h"

namespace {

constexpr float Distance = 46;
/// How quickly badges slide aside, and how quickly they are drawn back to their players, per second.
constexpr float SlideRate = 12;
constexpr float ReturnRate = 5;

/// Sideways, by turns to the left and the right, so that a line opens into a zigzag.
QVector2D Nudge(int index)
{
    return {index % 2 == 0 ? -1.0f : 1.0f, 0};
}

} // namespace

std::vector<QVector2D> BadgeSpacing::Places(const std::vector<QVector2D>& positions, int pinned, float seconds)
{
    _wanted.resize(positions.size());
    _offsets.resize(positions.size());
    const float kept = std::exp(-ReturnRate * seconds);
    for (QVector2D& wanted : _wanted)
        wanted *= kept;
    PushApart(positions, pinned);

    const float easing = 1 - std::exp(-SlideRate * seconds);
    std::vector<QVector2D> places = positions;
    for (int index = 0; index < Count(places); ++index) {
        _offsets[index] += (_wanted[index] - _offsets[index]) * easing;
        places[index] += _offsets[index];
    }
    return places;
}

void BadgeSpacing::PushApart(const std::vector<QVector2D>& positions, int pinned)
{
    const int count = Count(positions);
    for (int a = 0; a < count; ++a) {
        for (int b = a + 1; b < count; ++b) {
            const QVector2D apart = positions[a] + _wanted[a] - positions[b] - _wanted[b];
            if (apart.lengthSquared() >= Distance * Distance)
                continue;
            const QVector2D push = (apart + Nudge(a)).normalized() * (Distance - apart.length());
            const float shareOfA = a == pinned ? 0 : b == pinned ? 1 : 0.5f;
            _wanted[a] += push * shareOfA;
            _wanted[b] -= push * (1 - shareOfA);
        }
    }
}
