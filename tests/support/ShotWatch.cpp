#include "support/ShotWatch.h"

#include "match/realtime/MatchSimulatorVisual.h"

namespace {

/// A pitch is 105 metres long.
constexpr float Metre = 2 * Pitch::HalfW / 105;

TakenShot ShotFrom(const MatchSimulatorVisual& sim, bool isHome, QVector2D origin)
{
    const PitchEnd end = Pitch::End(sim.GetAttackingDirection(isHome));
    return {.isHome = isHome,
            .origin = origin,
            .metresOut = origin.distanceToPoint(end.goalNet) / Metre,
            .isInsideArea = end.penaltyArea.Contains(origin)};
}

/// A shot is counted in the step in which it is struck, and the ball may already be on its way by the time that
/// this looks: where it lay at the look before is where the shot was taken from.
Task<> WatchAsync(MatchSimulatorVisual& sim, std::shared_ptr<std::vector<TakenShot>> taken)
{
    std::vector<TakenShot>& shots = *taken;
    MatchStatistics seen;
    MatchScore goals;
    for (QVector2D ballBefore = sim.ball; !sim.matchEnded; ballBefore = sim.ball) {
        for (const bool isHome : {true, false}) {
            for (int& counted = seen.Of(isHome).shots; counted < sim.stats.Of(isHome).shots; ++counted)
                shots.push_back(ShotFrom(sim, isHome, ballBefore));
            const bool scored = goals.Of(isHome) < sim.score.Of(isHome);
            goals.Of(isHome) = sim.score.Of(isHome);
            const auto last = std::ranges::find(shots.rbegin(), shots.rend(), isHome, &TakenShot::isHome);
            if (scored && sim.currentState != SimulationState::PenaltyShootout && last != shots.rend())
                last->isScored = true;
        }
        co_await sim.NextStep(sim.SimulationToken());
    }
}

} // namespace

void ShotWatch::Follow(MatchSimulatorVisual& sim)
{
    sim.RunInMatch(WatchAsync(sim, _shots));
}
