/*
 * Measures distances on the pitch and moves positions in fixed steps of the simulator's clock.
 * `MoveRectAsync` supplies the easing, while `EveryStepAsync` supplies the timing and the
 * cancellation.
 */
#include "match/realtime/pitch/FieldUtility.h"

#include "engine/base/Maths.h"
#include "match/realtime/MatchSimulatorVisual.h"
#include "match/realtime/pitch/Pitch.h"

bool FieldUtility::IsInField(QVector2D position)
{
    return Pitch::Field.Contains(position);
}

QVector2D FieldUtility::ClampToField(QVector2D position)
{
    return {std::clamp(position.x(), -Pitch::HalfW, Pitch::HalfW),
            std::clamp(position.y(), -Pitch::HalfH, Pitch::HalfH)};
}

float FieldUtility::DistanceToLine(QVector2D point, QVector2D a, QVector2D b)
{
    constexpr float ShortestSquaredLength = 0.001f;
    const QVector2D line = b - a;
    // A segment of almost no length counts as a point, which avoids dividing by zero below.
    if (line.lengthSquared() < ShortestSquaredLength)
        return point.distanceToPoint(a);
    // From (0, 0) to (10, 0), the point (13, 4) gives 130 / 100 = 1.3, clamped to 1, so its
    // distance is 5, measured from b.
    const float along = Clamp01(QVector2D::dotProduct(point - a, line) / line.lengthSquared());
    return point.distanceToPoint(a + line * along);
}

MatchVisualPlayer* FieldUtility::GetClosestPlayer(const PitchPlayers& players, QVector2D point)
{
    const auto distance = [point](const MatchVisualPlayer* player) { return player->position.distanceToPoint(point); };
    return players.empty() ? nullptr : std::ranges::min(players, {}, distance);
}

Task<> FieldUtility::EveryStepAsync(float duration, std::function<void(float)> step, std::stop_token token)
{
    ThrowIfCanceled(token);
    MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    for (float elapsed = 0; elapsed < duration;) {
        // Time is added before the call, so the first call already shows progress and the last
        // gets exactly 1. A duration of zero makes no call.
        elapsed += sim.SimulationDeltaTime();
        step(Clamp01(elapsed / duration));
        co_await sim.NextStep(token);
    }
}

Task<> FieldUtility::MoveRectAsync(QVector2D& position, QVector2D target, float duration, EaseCurve ease,
                                   std::stop_token token)
{
    const QVector2D start = position;
    const auto place = [&](float progress) { position = start + (target - start) * ease(progress); };
    co_await EveryStepAsync(duration, place, token);
    // Also places the mover when the duration is zero; a cancelled wait throws past this line.
    position = target;
}
