/*
 * Runs a shoot-out as one coroutine, from the line-up to the winner. The constructor draws the
 * goal and the side that kicks first; the loop then alternates the two sides, bringing each
 * shooter to the spot and back while the keepers change places. `sim.scoreBeforeShootout` is set
 * on entry and doubles as the loop's running flag, which Decide clears. A goal goes both to the
 * match events and to the side's own tally, and the loop tests the tally for a winner.
 */
#include "match/realtime/restarts/PenaltyShootout.h"

#include "match/realtime/MatchSystems.h"
#include "match/realtime/pitch/Draws.h"
#include "shell/audio/SoundManager.h"

namespace {

constexpr int RegularRounds = 5;
constexpr float LineLength = 180;
constexpr float WidestSpacing = 25;
constexpr float WalkSeconds = 0.4f;
constexpr float PauseSeconds = 2;

} // namespace

PenaltyShootout::PenaltyShootout(MatchSimulatorVisual& simulator)
    : MatchSystem(simulator), _end(Pitch::End(Draws::Sign()))
{
    const bool homeKicksFirst = Draws::Chance(0.5f);
    for (int sub = 0; sub < 2; ++sub) {
        // The comparison gives the kicking order: if the away side won the draw, sub 0 compares
        // false with true and picks away, and sub 1 compares false with false and picks home.
        MatchTeamData& team = sim.Team(homeKicksFirst == (sub == 0));
        _sides[sub] = {.team = &team, .shooters = GetEligibleShooters(team)};
    }
}

Task<> PenaltyShootout::ExecutePenaltyShootoutAsync(std::stop_token token)
{
    sim.scoreBeforeShootout = sim.score;
    co_await LineUpAsync(token);

    // This case can't be left to the loop: with no shooter on either side the tallies would stay
    // at 0-0 and it would never end.
    if (_sides[0].shooters.empty() && _sides[1].shooters.empty()) {
        // With nobody to kick, the toss for the first kick settles it.
        Systems().matchSimulatorEvents.RecordGoal(_sides[0].team->isHome);
        Decide();
    }

    // Even kicks belong to side 0 and odd ones to side 1, so kick 7 is round 3, sub 1. A side
    // without shooters still uses up its turns, which count as misses.
    for (int kick = 0; sim.scoreBeforeShootout; ++kick) {
        const int sub = kick % 2;
        Side& side = _sides[sub];
        MatchVisualPlayer* goalkeeper = _sides[1 - sub].team->goalkeeper;
        MatchVisualPlayer* shooter = GetNextShooter(side);
        if (shooter && co_await ExecuteShootoutKick(shooter, goalkeeper, token)) {
            ++side.goals;
            Systems().matchSimulatorEvents.RecordGoal(side.team->isHome);
        }
        // Decide only clears the flag, so the rest of this pass still runs and the last shooter
        // walks back before the loop ends.
        if (IsShootoutDecided(_sides[0].goals, _sides[1].goals, kick / 2, sub))
            Decide();

        if (shooter)
            co_await sim.MovePlayerAsync(shooter, _returnPositions[shooter], WalkSeconds, token);
        // The side that has just kicked defends next, so its keeper goes in and the other comes
        // out.
        co_await SwapKeepersAsync(side.team->goalkeeper, goalkeeper, token);
        if (shooter)
            co_await sim.SimDelay(PauseSeconds, token);
    }
}

void PenaltyShootout::Decide()
{
    sim.scoreBeforeShootout.reset();
    Systems().matchSimulatorEvents.SaveSnapshot();
}

bool PenaltyShootout::IsShootoutDecided(int scoreA, int scoreB, int round, int sub)
{
    // In sudden death every round is the last.
    const int kicksLeftA = std::max(RegularRounds - 1 - round, 0);
    // After side A's kick, B still has its own kick of this round. At 3-0 in round 2, B has three
    // left after sub 0 and can draw level; after sub 1 it has two, and A has won. From round 5 on,
    // a lead counts only once B has replied.
    const int kicksLeftB = kicksLeftA + 1 - sub;
    return scoreA > scoreB + kicksLeftB || scoreB > scoreA + kicksLeftA;
}

PitchPlayers PenaltyShootout::GetEligibleShooters(const MatchTeamData& team)
{
    return Shuffled(Filter(team.OnPitch(), std::not_fn(&MatchVisualPlayer::IsGoalkeeperByTrade)));
}

MatchVisualPlayer* PenaltyShootout::GetNextShooter(Side& side)
{
    // The index wraps round, so with nine shooters the tenth kick goes to the first man again.
    return side.shooters.empty() ? nullptr : side.shooters[side.kicksTaken++ % Count(side.shooters)];
}

QVector2D PenaltyShootout::GetPenaltyAreaCorner() const
{
    return {_end.goalNet.x(), _end.penaltyArea.height / 2};
}

Task<> PenaltyShootout::LineUpAsync(std::stop_token token)
{
    sim.currentCarrier = nullptr;
    PitchPlayers allOutfield = sim.homeTeam.Outfield();
    std::ranges::copy(sim.awayTeam.Outfield(), std::back_inserter(allOutfield));
    const auto gaps = static_cast<float>(Count(allOutfield) - 1);
    // Twenty players leave 19 gaps of about 9.5, a line from -90 to 90; five players get the full
    // 25, from -50 to 50. The lower bound of 1 avoids dividing by zero for a lone player.
    const float spacing = std::min(WidestSpacing, LineLength / std::max(gaps, 1.0f));

    std::vector<Task<>> moves;
    QVector2D place(0, -gaps / 2 * spacing);
    for (MatchVisualPlayer* player : allOutfield) {
        _returnPositions[player] = place;
        moves.push_back(sim.MovePlayerAsync(player, place, 0.5f, token));
        place += QVector2D(0, spacing);
    }
    co_await sim.steps.WhenAll(std::move(moves));
    // Side 0 kicks first, so side 1's keeper starts in goal.
    co_await sim.MovePlayerAsync(_sides[1].team->goalkeeper, _end.goalNet, 0.3f, token);
    co_await sim.MovePlayerAsync(_sides[0].team->goalkeeper, GetPenaltyAreaCorner(), 0.3f, token);
}

Task<bool> PenaltyShootout::ExecuteShootoutKick(MatchVisualPlayer* kicker, MatchVisualPlayer* goalkeeper,
                                                std::stop_token token)
{
    sim.currentCarrier = kicker;
    co_await sim.MoveBallAsync(_end.penaltySpot, 0.2f, sim.ballEaseCurve, token);
    co_await sim.MovePlayerAsync(kicker, _end.penaltySpot, WalkSeconds, token);
    co_await sim.SimDelay(PauseSeconds, token);
    SoundManager::Ins().Goalchance();
    const KickOutcome outcome = co_await Systems().shootingSystem.KickFromSpotAsync(kicker, goalkeeper, _end, token);
    if (outcome == KickOutcome::Saved)
        sim.ball = goalkeeper->position;
    co_return outcome == KickOutcome::Goal;
}

Task<> PenaltyShootout::SwapKeepersAsync(MatchVisualPlayer* intoGoal, MatchVisualPlayer* outOfGoal,
                                         std::stop_token token)
{
    constexpr float Seconds = 0.2f;
    Task<> leaving = sim.MovePlayerAsync(outOfGoal, GetPenaltyAreaCorner(), Seconds, token);
    co_await sim.MovePlayerAsync(intoGoal, _end.goalNet, Seconds, token);
    // Both walks are awaited, so neither keeper is still on his way when the next kick begins.
    co_await leaving;
}
