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

/// A shot is counted in the step in which it is struck, and the ball is on its way by the time that this looks: it
/// lay where the shot was taken at the look before. A penalty is counted once it has flown, and was struck from
/// where the ball lay when it was given.
Task<> WatchAsync(MatchSimulatorVisual& sim, std::shared_ptr<std::vector<TakenShot>> taken)
{
    std::vector<TakenShot>& shots = *taken;
    MatchStatistics seen;
    MatchScore goals;
    std::optional<QVector2D> penaltySpot[2];
    for (QVector2D ballBefore = sim.ball; !sim.matchEnded;) {
        for (const bool isHome : {true, false}) {
            const SideStatistics& counted = sim.stats.Of(isHome);
            SideStatistics& looked = seen.Of(isHome);
            if (std::exchange(looked.penalties, counted.penalties) < counted.penalties)
                penaltySpot[isHome] = sim.ball;
            // A break ends a penalty that has not been taken.
            if (sim.isHalftime)
                penaltySpot[isHome].reset();
            for (; looked.shots < counted.shots; ++looked.shots)
                shots.push_back(ShotFrom(sim, isHome, std::exchange(penaltySpot[isHome], {}).value_or(ballBefore)));

            const bool scored = goals.Of(isHome) < sim.score.Of(isHome);
            goals.Of(isHome) = sim.score.Of(isHome);
            const auto last = std::ranges::find(shots.rbegin(), shots.rend(), isHome, &TakenShot::isHome);
            if (scored && sim.currentState != SimulationState::PenaltyShootout && last != shots.rend())
                last->isScored = true;
        }
        ballBefore = sim.ball;
        co_await sim.NextStep(sim.SimulationToken());
    }
}

} // namespace

void ShotWatch::Follow(MatchSimulatorVisual& sim)
{
    sim.RunInMatch(WatchAsync(sim, _shots));
}
