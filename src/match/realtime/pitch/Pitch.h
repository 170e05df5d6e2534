#pragma once

#include <QVector2D>

/// An upright rectangle on the pitch.
struct PitchRect {
    QVector2D center;
    float width = 0;
    float height = 0;

    /// The edges count as inside.
    bool Contains(QVector2D point) const
    {
        return std::abs(point.x() - center.x()) <= width / 2 && std::abs(point.y() - center.y()) <= height / 2;
    }
};

/// What stands at one end of the pitch.
struct PitchEnd {
    /// +1 for the right end and -1 for the left: the direction of whoever attacks it.
    float direction = 1;
    QVector2D goalNet;
    PitchRect penaltyArea;
    QVector2D penaltySpot;
};

/// The pitch has one size whatever the window. Its origin is the centre spot; x runs to the right and y upwards.
namespace Pitch {

constexpr float HalfW = 500;
constexpr float HalfH = 300;
constexpr float GoalHalfHeight = 40;
constexpr float AreaWidth = 160;
constexpr float AreaHeight = 360;
constexpr float PenaltySpotX = 390;

constexpr QVector2D FieldCenter;
constexpr PitchRect Field{FieldCenter, 2 * HalfW, 2 * HalfH};

constexpr PitchEnd End(float direction)
{
    return {.direction = direction,
            .goalNet = {direction * HalfW, 0},
            .penaltyArea = {{direction * (HalfW - AreaWidth / 2), 0}, AreaWidth, AreaHeight},
            .penaltySpot = {direction * PenaltySpotX, 0}};
}

} // namespace Pitch
