/*
 * Runs the restarts, each as a sequence of waits and moves: the ball is placed, a taker runs up
 * and wins it, he passes to a team-mate, and open play resumes. The taker must win the ball before
 * the pass, because receivers are sought around the carrier. For goal kicks and throw-ins he is
 * kept out of the team's positioning from the run-up until the pass is done. Lining up for a
 * kick-off and changing ends are here too.
 */
#include "match/realtime/restarts/MatchFlow.h"

#include "match/realtime/pitch/Draws.h"
#include "shell/audio/SoundManager.h"

namespace {

constexpr float KickOffRunSeconds = 0.3f;
constexpr float FetchBallSeconds = 1;
constexpr float KeeperRunSeconds = 0.2f;
constexpr float GoalKickPause = 2;
constexpr float LineUpSeconds = 0.5f;

} // namespace

Task<> MatchFlow::KickOffRoutineAsync(MatchTeamData& attackingTeam, std::stop_token token)
{
    sim.SetIgnoreBallInfluence(true);
    co_await sim.SimDelay(sim.kickOffWaitTime, token);

    // Chosen after the wait, since players may have moved in the meantime.
    MatchVisualPlayer* kicker = NearestToBall(attackingTeam);
    co_await sim.MovePlayerAsync(kicker, sim.ball, KickOffRunSeconds, token);
    sim.WinBall(kicker);
    // With nobody behind the kicker there is no pass, and play resumes with the ball at his feet.
    if (MatchVisualPlayer* receiver = GetNearestBackwardsTeammate(kicker, attackingTeam)) {
        SoundManager::Ins().Pass();
        co_await PlayToAsync(receiver, sim.basePassDuration, token);
    }
    co_await ResumePlayAsync(token);
}

Task<> MatchFlow::GoalKickRoutineAsync(MatchTeamData& attackingTeam, std::stop_token token)
{
    sim.stoppage = Stoppage::GoalKick;
    sim.UpdateTeamPositionings();
    co_await sim.SimDelay(FetchBallSeconds, token);
    // The minus sign puts the ball at the kicking side's own end: attacking right, with direction
    // 1, gives a negative x. Possession must already have passed to that side.
    sim.ball = {-sim.AttackedEnd().direction * (Pitch::HalfW - sim.goalKickOffsetX), sim.goalKickOffsetY};

    MatchVisualPlayer* keeper = attackingTeam.goalkeeper;
    attackingTeam.positioning.ExcludePlayer(keeper);
    co_await sim.MovePlayerAsync(keeper, sim.ball, KeeperRunSeconds, token);
    co_await sim.SimDelay(GoalKickPause, token);

    sim.WinBall(keeper);
    co_await PassToAnyoneAsync(token);
    // Only now, so that positioning doesn't draw him away from the ball before he has kicked it.
    attackingTeam.positioning.IncludePlayer(keeper);
    co_await ResumePlayAsync(token);
}

Task<> MatchFlow::ThrowInRoutineAsync(QVector2D outPos, MatchTeamData& attackingTeam, std::stop_token token)
{
    sim.stoppage = Stoppage::ThrowIn;
    sim.SetIgnoreBallInfluence(true);
    co_await sim.SimDelay(sim.throwInPauseDuration, token);
    // Keeps the place along the line and moves the ball exactly onto the nearer touchline. A y of
    // 0 counts as the positive side.
    sim.ball = {outPos.x(), outPos.y() >= 0 ? Pitch::HalfH : -Pitch::HalfH};

    MatchVisualPlayer* thrower = NearestToBall(attackingTeam);
    attackingTeam.positioning.ExcludePlayer(thrower);
    co_await sim.MovePlayerAsync(thrower, sim.ball, sim.throwInApproachDuration, token);
    co_await sim.SimDelay(sim.throwInHoldDuration, token);

    sim.WinBall(thrower);
    // A thrower without a team-mate keeps the ball, and play goes on with him.
    if (MatchVisualPlayer* receiver = GetClosestTeammate(thrower, attackingTeam))
        co_await PlayToAsync(receiver, sim.throwInPassDuration, token);
    attackingTeam.positioning.IncludePlayer(thrower);
    co_await ResumePlayAsync(token);
}

Task<> MatchFlow::ResetForKickOffAsync(std::stop_token token)
{
    sim.SetIgnoreBallInfluence(true);
    sim.ball = Pitch::FieldCenter;
    sim.currentCarrier = nullptr;
    co_await ResetPlayersToBasePositionsAsync(token);
    // A line-up that was broken off must not return normally, or the caller would go on to declare
    // the kick-off.
    ThrowIfCanceled(token);
}

Task<> MatchFlow::ResetPlayersToBasePositionsAsync(std::stop_token token)
{
    // All players move at the same time and for the same duration, whatever their distance, and
    // the routine waits for the whole group.
    co_await sim.steps.WhenAll(Map(sim.OnPitch(), [&](MatchVisualPlayer* player) {
        return sim.MovePlayerAsync(player, sim.TeamOf(player).positioning.GetBasePosition(player), LineUpSeconds,
                                   token);
    }));
}

void MatchFlow::SwapHalves()
{
    // The flag, both teams' directions and their base positions must turn together, or players
    // would line up in one half and attack the wrong way. A second call restores the first state.
    sim.homeAttacksRight = !sim.homeAttacksRight;
    for (TeamPositioning* positioning : {&sim.homeTeam.positioning, &sim.awayTeam.positioning}) {
        positioning->attacksRight = !positioning->attacksRight;
        positioning->MirrorBasePositionsX();
    }
}

Task<> MatchFlow::PlayToAsync(MatchVisualPlayer* receiver, float duration, std::stop_token token)
{
    co_await sim.MoveBallAsync(receiver->position, duration, sim.passEaseCurve, token);
    // He becomes the receiver only when the ball has arrived. No interception is tried on these
    // passes.
    sim.ReceivePass(receiver);
}

Task<> MatchFlow::PassToAnyoneAsync(std::stop_token token)
{
    // Relies on the current carrier, so whoever restarts play must have won the ball before.
    // Without a team-mate nothing happens, and he keeps it.
    if (MatchVisualPlayer* receiver = GetRandomTeammate(sim.currentCarrier, sim.CurrentTeam())) {
        SoundManager::Ins().Pass();
        co_await PlayToAsync(receiver, sim.basePassDuration, token);
    }
}

Task<> MatchFlow::ResumePlayAsync(std::stop_token token)
{
    // After a goal nothing resumes: the sides stand ready for the kick-off.
    ThrowIfCanceled(token);
    sim.stoppage = Stoppage::None;
    sim.UpdateTeamPositionings();
    co_await sim.SimDelay(sim.ballControlDelay, token);
}

MatchVisualPlayer* MatchFlow::GetNearestBackwardsTeammate(const MatchVisualPlayer* kicker,
                                                          const MatchTeamData& team) const
{
    const auto isBehind = [&](const MatchVisualPlayer* mate) {
        // Negative means nearer his own goal. With the kicker at x 0 and direction 1, a mate at
        // -50 is behind; with direction -1 it is the one at 50. A mate exactly level doesn't
        // count.
        return (mate->position.x() - kicker->position.x()) * sim.GetAttackingDirection(team.isHome) < 0;
    };
    return FieldUtility::GetClosestPlayer(Filter(team.OnPitch(kicker), isBehind), kicker->position);
}

MatchVisualPlayer* MatchFlow::GetRandomTeammate(const MatchVisualPlayer* excludePlayer, const MatchTeamData& team)
{
    return Draws::GetRandomFromList(team.OnPitch(excludePlayer));
}

MatchVisualPlayer* MatchFlow::GetClosestTeammate(const MatchVisualPlayer* player, const MatchTeamData& team)
{
    return FieldUtility::GetClosestPlayer(team.OnPitch(player), player->position);
}

MatchVisualPlayer* MatchFlow::NearestToBall(const MatchTeamData& team) const
{
    MatchVisualPlayer* nearest = FieldUtility::GetClosestPlayer(team.OnPitch(), sim.ball);
    // When the search finds nobody, the goalkeeper takes the restart.
    return nearest ? nearest : team.goalkeeper;
}
