/*
 * Takes a foul from the whistle to the restart. The foul is recorded and perhaps punished with a
 * card, the defender goes back to where his tackle began, and after a pause the fouled side gets a
 * penalty, a free kick or a simple pass, depending on the place. The stoppage lasts until that
 * restart is over, and then the carrier needs a moment to control the ball.
 */
#include "match/realtime/play/FoulSystem.h"

#include "match/realtime/MatchSystems.h"
#include "match/realtime/pitch/Draws.h"
#include "match/realtime/play/PlayerStatModifiers.h"
#include "shell/audio/SoundManager.h"

namespace {

constexpr float WalkBackSeconds = 0.3f;
constexpr float PauseAfterWhistle = 1;
constexpr float WalkOffSeconds = 0.5f;
constexpr QVector2D Tunnel{0, -Pitch::HalfH - 60};

} // namespace

Task<> FoulSystem::HandleFoulAsync(MatchVisualPlayer* defender, std::stop_token token)
{
    if (sim.matchEnded)
        co_return;
    // Kept from the start, because the restart is chosen by this place after several waits.
    const QVector2D foulPoint = sim.currentCarrier->position;
    sim.stoppage = Stoppage::Foul;
    SoundManager::Ins().Whistle();
    Systems().matchSimulatorEvents.RecordFoul(sim.TeamOf(defender).isHome);
    if (Draws::Chance(PlayerStatModifiers::GetYellowCardChance(defender->stats)))
        co_await BookAsync(defender);

    sim.SetIgnoreBallInfluence(true);
    // A man sent off has already walked to the tunnel, and this move would bring him back.
    if (!defender->isSentOff)
        co_await sim.MovePlayerAsync(defender, Systems().tackleSystem.LastDefenderStartPosition, WalkBackSeconds,
                                     token);
    co_await sim.SimDelay(PauseAfterWhistle, token);
    co_await RestartAsync(foulPoint, token);

    sim.stoppage = Stoppage::None;
    sim.UpdateTeamPositionings();
    co_await sim.SimDelay(PlayerStatModifiers::GetPlayerBallControll(sim.currentCarrier->stats), token);
}

Task<> FoulSystem::BookAsync(MatchVisualPlayer* player)
{
    MatchSimulatorEventsHandler& events = Systems().matchSimulatorEvents;
    const bool isHome = sim.TeamOf(player).isHome;
    events.Card(player, false);
    events.RecordCard(isHome, false, player);
    // The first yellow raises the count from 0 to 1 and ends here; the second makes it 2 and goes
    // on to the red.
    if (++player->yellowCards < 2)
        co_return;

    // Counted before the walk off, which a skip may cut short while he already wears the red card.
    events.Card(player, true);
    events.RecordCard(isHome, true, player);
    co_await SendOffPlayerAsync(player);
}

Task<> FoulSystem::SendOffPlayerAsync(MatchVisualPlayer* player)
{
    sim.TeamOf(player).SendOff(player);
    // No break interrupts this walk, or he would stand on the pitch for the rest of the match.
    co_await sim.MovePlayerAsync(player, Tunnel, WalkOffSeconds, sim.SimulationToken());
}

Task<> FoulSystem::RestartAsync(QVector2D foulPoint, std::stop_token token)
{
    // The area is tested first because it lies within the attacked half. Attacking right, a foul
    // at (400, 100) gives a penalty, one at (200, 100) a free kick, and one at (-50, 0) a pass to
    // the closest teammate.
    const PitchEnd end = sim.AttackedEnd();
    if (end.penaltyArea.Contains(foulPoint))
        co_await Systems().penaltySystem.ExecutePenaltyAsync(token);
    else if (foulPoint.x() * end.direction > 0)
        co_await Systems().setPieceSystem.ExecuteFreeKickAsync(foulPoint, token);
    else if (MatchVisualPlayer* mate = MatchFlow::GetClosestTeammate(sim.currentCarrier, sim.CurrentTeam()))
        co_await Systems().matchFlow.PlayToAsync(mate, sim.basePassDuration, token);
}
