/*
 * Counts the steps of the current half and, when it is full, chooses what follows: a break, extra
 * time, the shoot-out or the end. RunMatchClockAsync awaits that whole routine, so the steps of a
 * break or a line-up do not count as play. InterruptPlay holds the state machine by isHalftime,
 * and LineUpForNextHalfAsync releases it when the next half can start.
 */
#include "match/realtime/MatchClock.h"

#include "match/realtime/MatchSystems.h"
#include "match/realtime/pitch/Draws.h"
#include "match/realtime/restarts/PenaltyShootout.h"
#include "shell/audio/SoundManager.h"

namespace {

/// The minute on display when each half begins, and when the last ends.
constexpr std::array<float, 5> DisplayMinutes{0, 45, 90, 105, 120};

} // namespace

Task<> MatchClock::RunMatchClockAsync(std::stop_token token)
{
    while (!sim.matchEnded) {
        co_await sim.NextStep(token);
        sim.stats.Of(sim.isHomePossession).possessionTime += sim.SimulationDeltaTime();
        // The cap lets the test below hold even if HalfSteps shrinks during a half.
        _stepsIntoHalf = std::min(_stepsIntoHalf + 1, HalfSteps());
        if (_stepsIntoHalf == HalfSteps())
            co_await EndHalfAsync(token);
    }
}

float MatchClock::MatchTimeSeconds() const
{
    const double start = DisplayMinutes[_currentHalf - 1];
    const double end = DisplayMinutes[_currentHalf];
    // Midway through half 3 this is 0.5, so the display shows 90 + 15 * 0.5 = 97.5 minutes,
    // returned as 5850 seconds.
    const double part = static_cast<double>(_stepsIntoHalf) / static_cast<double>(HalfSteps());
    return static_cast<float>((start + (end - start) * part) * 60);
}

std::int64_t MatchClock::HalfSteps() const
{
    const float minutes = IsExtraTime() ? sim.configuredExtraHalfDurationMinutes : sim.configuredHalfDurationMinutes;
    // Three minutes make 3 * 60 * 60 = 10800 steps. The minimum of one keeps MatchTimeSeconds from
    // dividing by zero.
    return std::max<std::int64_t>(std::llround(minutes * 60 / FixedStepLoop::StepSeconds), 1);
}

Task<> MatchClock::EndHalfAsync(std::stop_token token)
{
    // Halves 1 and 3 lead to a break. After 2 and 4 only a level knockout tie goes on: from 2 into
    // extra time, from 4 to penalties.
    if (_currentHalf % 2 == 1)
        co_await HalfTimeRoutineAsync(token);
    else if (!sim.isKnockout || !sim.score.IsLevel())
        sim.EndMatch();
    else if (_currentHalf == RegularHalves)
        co_await StartExtraTimeRoutine(token);
    else
        co_await StartPenaltyShootout(token);
}

void MatchClock::InterruptPlay()
{
    // Set before the action is ended, so that the state machine finds it when the cancelled action
    // returns, and idles instead of starting another.
    sim.isHalftime = true;
    sim.ReplaceAction();
    sim.SetIgnoreBallInfluence(true);
    sim.StopAllTeamPositionings();
}

Task<> MatchClock::HalfTimeRoutineAsync(std::stop_token token)
{
    SoundManager::Ins().Whistle();
    InterruptPlay();
    // Raised before the count moves on, so listeners get the half just played, 1 or 3.
    MatchSimulatorVisual::OnHalfTime.Raise(_currentHalf);
    co_await sim.SimDelay(sim.halfTimeBreakSeconds, token);
    co_await LineUpForNextHalfAsync(!sim.firstHalfHomeStarter, token);
}

Task<> MatchClock::StartExtraTimeRoutine(std::stop_token token)
{
    InterruptPlay();
    co_await LineUpForNextHalfAsync(Draws::Chance(0.5f), token);
}

Task<> MatchClock::LineUpForNextHalfAsync(bool homeKicksOff, std::stop_token token)
{
    ++_currentHalf;
    _stepsIntoHalf = 0;
    Systems().matchFlow.SwapHalves();
    co_await Systems().matchFlow.ResetForKickOffAsync(token);

    // Possession is settled before isHalftime is cleared, and nothing waits in between, so the
    // state machine sees all three changes together.
    sim.isHomePossession = homeKicksOff;
    sim.isHalftime = false;
    sim.currentState = SimulationState::KickOff;
}

Task<> MatchClock::StartPenaltyShootout(std::stop_token token)
{
    InterruptPlay();
    sim.currentState = SimulationState::PenaltyShootout;
    PenaltyShootout shootout(sim);
    co_await shootout.ExecutePenaltyShootoutAsync(token);
    sim.EndMatch();
}
