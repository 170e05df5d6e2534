/*
 * Holds at most one order, from the tap that gives it until the carrier's decision takes it. Both
 * tap handlers go through TryOrder, which checks the state of play and the gap between orders.
 * ConsumePendingCommand checks once more, since the ball may have changed sides meanwhile. Two
 * tasks keep the view current: one switches the shoot button, the other fills it during the
 * cooldown.
 */
#include "match/realtime/ManualInputController.h"

#include "engine/base/Lists.h"
#include "match/realtime/MatchSystems.h"
#include "season/competitions/CompetitionTeamShell.h"

namespace {

constexpr double SecondsBetweenOrders = 1;
constexpr double OrderLifetime = 1;
constexpr float ShootCooldownSeconds = 7;

// An order given at 10.0 s still holds at 11.0 s and is stale at 11.2 s. Only the side in
// possession then and now is compared, so a ball lost and won back within that second leaves the
// order good.
bool IsValid(const ManualCommand& command)
{
    return command.WasHomePossession == MatchSimulatorVisual::Ins().isHomePossession &&
           FrameLoop::Time() - command.CreationTime <= OrderLifetime;
}

/// While a side waits for its goal kick or throw-in, the carrier is still the opponent who lost the ball.
bool IsUserTeamInPossession()
{
    MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    return sim.CurrentTeam().Contains(sim.currentCarrier) && sim.CurrentTeam().team->IsPlayer();
}

} // namespace

void ManualInputController::Initialize()
{
    view = {};
    _pendingCommand.reset();
    // A cooldown still running from the last match would go on writing into the fresh view.
    _cooldown.Stop();
    _updates.Replace(UpdateShootButtonVisibility());
}

bool ManualInputController::CanAcceptInput() const
{
    MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    const bool isInPlay = sim.currentState == SimulationState::KickOff || sim.currentState == SimulationState::OpenPlay;
    // In a duel or a set piece the carrier decides nothing before an order would go stale.
    const bool isCarrierFree = !sim.challenger && sim.stoppage == Stoppage::None;
    return isInPlay && isCarrierFree && !sim.isHalftime && !sim.systems->shootingSystem.IsCelebrating() &&
           IsUserTeamInPossession();
}

void ManualInputController::OnTeammateClicked(MatchVisualPlayer* clickedPlayer)
{
    MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    const bool canReceive = Contains(sim.CurrentTeam().OnPitch(sim.currentCarrier), clickedPlayer) &&
                            sim.ball.distanceToPoint(clickedPlayer->position) <= sim.maxPassDistance;
    if (canReceive)
        TryOrder(ManualActionType::PassToTarget, clickedPlayer);
}

void ManualInputController::OnShootButtonClicked()
{
    // The cooldown is tested first, so a tap during it never reaches TryOrder and cannot replace a
    // pass that is waiting.
    if (!view.isShootOnCooldown && TryOrder(ManualActionType::Shoot, nullptr))
        StartShootCooldown();
}

void ManualInputController::StartShootCooldown()
{
    view.isShootOnCooldown = true;
    view.shootButtonImage = 0;
    _cooldown.Replace(UpdateShootCooldown());
}

void ManualInputController::EndShootCooldown()
{
    _cooldown.Stop();
    view.isShootOnCooldown = false;
    view.shootButtonImage = 1;
}

bool ManualInputController::TryOrder(ManualActionType action, MatchVisualPlayer* passTarget)
{
    const double now = FrameLoop::Time();
    // The gap counts from the last accepted order: after one at 10.0 s, a tap at 10.6 s is
    // refused, and does not delay one at 11.0 s.
    if (!CanAcceptInput() || now - _lastActionTime < SecondsBetweenOrders)
        return false;
    _pendingCommand = {action, passTarget, MatchSimulatorVisual::Ins().isHomePossession, now};
    _lastActionTime = now;
    return true;
}

std::optional<ManualCommand> ManualInputController::ConsumePendingCommand()
{
    // Taken out before it is checked, so a stale order is gone too and cannot turn up at the next
    // decision.
    const auto command = std::exchange(_pendingCommand, std::nullopt);
    if (!command || IsValid(*command))
        return command;
    // A shot that was never taken costs no wait.
    if (command->ActionType == ManualActionType::Shoot)
        EndShootCooldown();
    return std::nullopt;
}

// Only looks, and leaves the order for ConsumePendingCommand. A waiting shot gives null as well,
// as it has no target.
const MatchVisualPlayer* ManualInputController::PendingPassTarget() const
{
    return _pendingCommand && IsValid(*_pendingCommand) ? _pendingCommand->PassTarget : nullptr;
}

Task<> ManualInputController::UpdateShootButtonVisibility()
{
    // The end is tested after the update, so the last round still switches the button off:
    // EndMatch sets the state to Stopped, which CanAcceptInput refuses.
    do {
        co_await NextFrame();
        view.shootButton = CanAcceptInput();
    } while (!MatchSimulatorVisual::Ins().matchEnded);
}

Task<> ManualInputController::UpdateShootCooldown()
{
    co_await Animate(ShootCooldownSeconds, [this](float passed) { view.shootButtonImage = passed; });
    view.isShootOnCooldown = false;
}
