#pragma once

#include "engine/tasks/Wait.h"
#include "match/realtime/pitch/MatchVisualPlayer.h"

/// Maps the progress of a move to the part of the way covered, both from 0 to 1.
using EaseCurve = float (*)(float);

constexpr float Linear(float progress)
{
    return progress;
}

constexpr float EaseInOut(float progress)
{
    return progress * progress * (3 - 2 * progress);
}

/// Geometry on the pitch, and timed movement at the speed of the match.
namespace FieldUtility {

bool IsInField(QVector2D position);
QVector2D ClampToField(QVector2D position);

/// The distance from the point to the segment from a to b.
float DistanceToLine(QVector2D point, QVector2D a, QVector2D b);

/// Of equally near players the first; null when there are none.
MatchVisualPlayer* GetClosestPlayer(const PitchPlayers& players, QVector2D point);

/// Calls `step` at every step of the play with the part of the duration that has passed.
Task<> EveryStepAsync(float duration, std::function<void(float)> step, std::stop_token token);

/// Moves the ball or a player. A cancelled move stops where it is.
Task<> MoveRectAsync(QVector2D& position, QVector2D target, float duration, EaseCurve ease, std::stop_token token);

} // namespace FieldUtility
