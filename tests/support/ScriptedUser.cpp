#include "support/ScriptedUser.h"

#include "match/realtime/ManualInputController.h"
#include "match/realtime/MatchSimulatorVisual.h"

namespace {

/// A pass must gain this much ground to be worth a tap.
constexpr float LeastGain = 40;
/// Nearer than this to the line of a pass, an opponent of middling tackling may cut it out.
constexpr float CuttingReach = 45;
/// How long he takes to look again after a tap, in real seconds.
constexpr double ReactionSeconds = 0.4;

} // namespace

void ScriptedUser::Act()
{
    ManualInputController& input = ManualInputController::Ins();
    if (!input.view.shootButton || FrameLoop::Time() < _nextLook)
        return;

    MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    // From inside the penalty area, where most shots are taken.
    if (!input.view.isShootOnCooldown && sim.AttackedEnd().penaltyArea.Contains(sim.ball)) {
        input.OnShootButtonClicked();
        ++shotsOrdered;
    } else if (MatchVisualPlayer* mate = OpenTeamMate(sim)) {
        input.OnTeammateClicked(mate);
        ++passesOrdered;
    } else {
        return;
    }
    _nextLook = FrameLoop::Time() + ReactionSeconds;
}

MatchVisualPlayer* ScriptedUser::OpenTeamMate(MatchSimulatorVisual& sim)
{
    const float direction = sim.AttackedEnd().direction;
    const PitchPlayers opponents = sim.DefendingTeam().Outfield();
    MatchVisualPlayer* best = nullptr;
    float bestDepth = sim.ball.x() * direction + LeastGain;
    for (MatchVisualPlayer* mate : sim.CurrentTeam().OnPitch(sim.currentCarrier)) {
        const float depth = mate->position.x() * direction;
        const auto canCut = [&](const MatchVisualPlayer* opponent) {
            return FieldUtility::DistanceToLine(opponent->position, sim.ball, mate->position) <= CuttingReach;
        };
        if (depth > bestDepth && sim.ball.distanceToPoint(mate->position) <= sim.maxPassDistance &&
            std::ranges::none_of(opponents, canCut)) {
            best = mate;
            bestDepth = depth;
        }
    }
    return best;
}
