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
        const float step = sim.SimulationDeltaTime();
        sim.stats.Of(sim.isHomePossession).possessionTime += step;
        _secondsIntoHalf = std::min(_secondsIntoHalf + step, RealHalfSeconds());
        if (_secondsIntoHalf >= RealHalfSeconds())
            co_await EndHalfAsync(token);
    }
}

float MatchClock::MatchTimeSeconds() const
{
    const float start = DisplayMinutes[_currentHalf - 1];
    const float end = DisplayMinutes[_currentHalf];
    return (start + (end - start) * (_secondsIntoHalf / RealHalfSeconds())) * 60;
}

float MatchClock::RealHalfSeconds() const
{
    return (IsExtraTime() ? sim.configuredExtraHalfDurationMinutes : sim.configuredHalfDurationMinutes) * 60;
}

Task<> MatchClock::EndHalfAsync(std::stop_token token)
{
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
    sim.isHalftime = true;
    sim.ReplaceAction();
    sim.SetIgnoreBallInfluence(true);
    sim.StopAllTeamPositionings();
}

Task<> MatchClock::HalfTimeRoutineAsync(std::stop_token token)
{
    SoundManager::Ins().Whistle();
    InterruptPlay();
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
    _secondsIntoHalf = 0;
    Systems().matchFlow.SwapHalves();
    co_await Systems().matchFlow.ResetForKickOffAsync(token);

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
