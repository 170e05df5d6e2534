/*
 * Plays a penalty from the halt in play until play resumes, each step waiting for the one before.
 * The ball goes to the spot, the taker steps back for his run-up, the others take their places and
 * sway, and the shooting system then settles the kick. The taker is whoever carries the ball on
 * entry, so the carrier must be set before the call.
 */
#include "match/realtime/restarts/PenaltySystem.h"

#include "match/realtime/MatchSystems.h"
#include "match/realtime/pitch/Draws.h"

using enum PlayerPositions;

namespace {

constexpr float RunUp = 10;
constexpr float TakePlacesSeconds = 0.5f;
constexpr float OutletRadius = 15;
constexpr std::array OutletPositions{AM, LW, RW, ST};

/// A place on an arc just outside the area, ready for the rebound.
QVector2D WaitingPlace(const PitchEnd& end)
{
    const PitchRect& box = end.penaltyArea;
    const float lineX = box.center.x() - 0.8f * box.width * end.direction;
    // The angle reaches 72 degrees to either side, where the cosine is about 0.31, so the arc lies
    // 33 to 40 units from lineX.
    const float angle = Draws::Within(0.4f * std::numbers::pi_v<float>);
    return {lineX + end.direction * (30 + 10 * std::cos(angle)),
            box.center.y() + 30 * std::sin(angle) + Draws::Within(0.3f * box.height)};
}

} // namespace

Task<> PenaltySystem::ExecutePenaltyAsync(std::stop_token token)
{
    sim.stoppage = Stoppage::Penalty;
    // Positioning has to stop before the walks below, or it would compete with them for the
    // players' places.
    sim.StopAllTeamPositionings();
    MatchVisualPlayer* taker = sim.currentCarrier;
    const PitchEnd end = sim.AttackedEnd();
    sim.ball = end.penaltySpot;

    co_await sim.MovePlayerAsync(taker, end.penaltySpot - QVector2D(RunUp * end.direction, 0), 0.4f, token);
    co_await MovePlayersForPenaltyAsync(token);
    co_await Systems().setPieceSystem.IdleWiggleAllPlayersAsync(1, token);
    co_await Systems().shootingSystem.HandlePenaltyShotAsync(taker, token);
    co_await sim.SimDelay(0.5f, token);
    co_await Systems().matchFlow.ResumePlayAsync(token);
}

Task<> PenaltySystem::MovePlayersForPenaltyAsync(std::stop_token token)
{
    const PitchEnd end = sim.AttackedEnd();
    const PitchPlayers defenders = sim.DefendingTeam().Outfield();
    // One forward waits on the centre spot for the counter-attack.
    const MatchVisualPlayer* outlet = Draws::GetRandomFromList(Filter(
        defenders, [](const MatchVisualPlayer* player) { return Contains(OutletPositions, player->mainPosition); }));

    std::vector<Task<>> moves;
    for (MatchVisualPlayer* attacker : sim.CurrentTeam().OnPitch(sim.currentCarrier)) {
        // Keepers and centre-backs of the attacking side get no move and stay where they are, as
        // cover behind the ball.
        if (attacker->mainPosition != GK && attacker->mainPosition != CB)
            moves.push_back(sim.MovePlayerAsync(attacker, WaitingPlace(end), TakePlacesSeconds, token));
    }
    for (MatchVisualPlayer* defender : defenders) {
        const QVector2D place = defender == outlet ? Draws::InsideUnitCircle() * OutletRadius : WaitingPlace(end);
        moves.push_back(sim.MovePlayerAsync(defender, place, TakePlacesSeconds, token));
    }
    co_await sim.steps.WhenAll(std::move(moves));
}
