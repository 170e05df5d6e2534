/*
 * Plays a started match to its end by stepping frames, without waiting for real time. Each round
 * of the loop lets the scripted user act, steps one frame and then samples the current duel, while
 * a ShotWatch attached before the intro is skipped gathers the shots.
 */
#include "support/LivePlay.h"

#include "engine/base/Error.h"
#include "match/realtime/MatchSimulatorVisual.h"
#include "match/screens/MatchControlsUI.h"
#include "match/screens/MatchResultUI.h"
#include "match/screens/MatchSimulateIntro.h"
#include "support/Frames.h"
#include "support/ScriptedUser.h"

namespace {

constexpr double LongestMatchSeconds = 1200;
/// A carrier who meets the same challenger again this soon is still in the same duel.
constexpr double RejoinSeconds = 1;

/// Times how long a carrier and one challenger stay locked together.
class DuelWatch {
    using Pair = std::pair<const MatchVisualPlayer*, const MatchVisualPlayer*>;

public:
    void Look(const MatchSimulatorVisual& sim)
    {
        if (!sim.challenger)
            return;
        const double now = sim.steps.Time();
        const Pair pair(sim.currentCarrier, sim.challenger);
        // A duel starts anew for another pair, after too long a gap, or when the clock has gone
        // back. If a pair is seen from 10.0 to 12.0 and next at 12.8, the duel still counts from
        // 10.0 and lasts 2.8; if next at 13.5, it starts over there.
        if (pair != _pair || now - _lastSeen > RejoinSeconds || now < _lastSeen)
            _since = now;
        _pair = pair;
        _lastSeen = now;
        longest = std::max(longest, now - _since);
    }

    double longest = 0;

private:
    Pair _pair;
    double _since = 0;
    double _lastSeen = 0;
};

void ChooseSpeed(float speed)
{
    constexpr int SpeedSteps = 3;
    // The bound ends the loop even when no step of the button gives the wanted speed.
    for (int press = 0; press < SpeedSteps && MatchSimulatorVisual::Ins().simulationSpeed != speed; ++press)
        MatchControlsUI::Ins().OnSpeedButtonClicked();
}

} // namespace

WatchedMatch LivePlay::PlayOut(LivePace pace, ScriptedUser* user)
{
    MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    MatchResultUI& result = MatchResultUI::Ins();
    ShotWatch shots;
    shots.Follow(sim);
    MatchSimulateIntro::Ins().OnSkipClicked();
    Frames::Step(pace.frameSeconds);
    ChooseSpeed(pace.speed);

    DuelWatch duels;
    // Counts frame time, whatever the match speed: at 60 frames a second the limit is 72,000
    // frames.
    for (double passed = 0; !result.view.continueBtn; passed += pace.frameSeconds) {
        if (passed > LongestMatchSeconds)
            throw Error("The live match did not end");
        if (user)
            user->Act();
        Frames::Step(pace.frameSeconds);
        duels.Look(sim);
    }
    result.Finish();
    return {.longestDuel = duels.longest, .shots = shots.Shots()};
}
