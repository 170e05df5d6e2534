/*
 * Plays free kicks and corners, which share one path: players run to the attacked box, everyone
 * sways, and the ball is shot or crossed before matchFlow resumes play. MovePlayersToBoxAsync must
 * run before CrossAsync, because it fills the two lists from which the cross picks the man who
 * meets it. A good cross ends in a shot, a bad one with a defender who wins the ball and passes it
 * on. The carrier's stats set the odds, so the kicker must be the carrier by then.
 */
#include "match/realtime/restarts/SetPieceSystem.h"

#include "match/realtime/MatchSystems.h"
#include "match/realtime/pitch/Draws.h"
#include "match/realtime/play/PlayerStatModifiers.h"
#include "shell/audio/SoundManager.h"

namespace {

constexpr int FewestBoxAttackers = 4;
constexpr int MostBoxAttackers = 7;
constexpr float RunToBoxSeconds = 0.6f;
constexpr float SwaySeconds = 1;
constexpr float SwayRadius = 2;
constexpr float CrossSeconds = 0.4f;
/// From this far out a free kick is always crossed.
constexpr float AlwaysCrossDistance = 700;

QVector2D GetRandomPointInRect(const PitchRect& rect)
{
    // Drawn in its own statement, since C++ leaves the order of arguments in parentheses open and
    // two draws there could swap x and y.
    const float x = Draws::Within(rect.width / 2);
    return rect.center + QVector2D(x, Draws::Within(rect.height / 2));
}

QVector2D GetRandomPointNearBoxEdge(const PitchRect& rect)
{
    // The rectangle grows by 20 on either side in x and by 10 in y. Points may fall anywhere in
    // it, inside the box too.
    return GetRandomPointInRect({rect.center, rect.width + 40, rect.height + 20});
}

PitchPlayers WithoutKeepers(const PitchPlayers& players)
{
    return Filter(players, std::not_fn(&MatchVisualPlayer::IsGoalkeeperByTrade));
}

} // namespace

Task<> SetPieceSystem::ExecuteFreeKickAsync(QVector2D foulPosition, std::stop_token token)
{
    sim.stoppage = Stoppage::FreeKick;
    MatchVisualPlayer* taker = sim.currentCarrier;
    co_await MovePlayersToBoxAsync(taker, token);
    // Unlike at a corner, the taker doesn't walk to the ball: both are put on the spot at once.
    sim.ball = taker->position = foulPosition;

    // The distance divided by 700 is the chance of a cross: from 175 away it is 0.25, and from 700
    // or more it is at least 1, which rules out the direct shot.
    if (Draws::Chance(foulPosition.distanceToPoint(sim.AttackedEnd().goalNet) / AlwaysCrossDistance)) {
        SoundManager::Ins().Pass();
        co_await CrossAsync(token);
    } else {
        co_await DoDirectShotAsync(taker, token);
    }
    co_await sim.SimDelay(0.5f, token);
    co_await Systems().matchFlow.ResumePlayAsync(token);
}

Task<> SetPieceSystem::ExecuteCornerAsync(QVector2D cornerSpot, std::stop_token token)
{
    sim.stoppage = Stoppage::Corner;
    sim.ball = cornerSpot;
    MatchVisualPlayer* taker = CornerTaker(cornerSpot);
    co_await MovePlayersToBoxAsync(taker, token);
    co_await sim.MovePlayerAsync(taker, cornerSpot, 0.4f, token);
    // CrossAsync reads the carrier's stats and passes from him, so this must come before it.
    sim.currentCarrier = taker;

    co_await sim.SimDelay(1, token);
    co_await CrossAsync(token);
    co_await Systems().matchFlow.ResumePlayAsync(token);
}

MatchVisualPlayer* SetPieceSystem::CornerTaker(QVector2D cornerSpot) const
{
    const MatchTeamData& team = sim.CurrentTeam();
    // Looks through all the positions a player can fill, so that even a part-time keeper is passed
    // over at first. Only if nobody else is on the pitch does the choice fall back to any outfield
    // player, and then to the goalkeeper.
    const auto neverKeepsGoal = [](const MatchVisualPlayer* player) {
        return !Contains(player->PlayerData->positions, QString("GK"));
    };
    if (MatchVisualPlayer* nearest = FieldUtility::GetClosestPlayer(Filter(team.OnPitch(), neverKeepsGoal), cornerSpot))
        return nearest;
    return team.Outfield().empty() ? team.goalkeeper : team.Outfield().front();
}

Task<> SetPieceSystem::MovePlayersToBoxAsync(const MatchVisualPlayer* taker, std::stop_token token)
{
    const int attackers = Random::Range(FewestBoxAttackers, MostBoxAttackers + 1);
    _lastBoxAttackers = Draws::ShuffleAndTake(WithoutKeepers(sim.CurrentTeam().OnPitch(taker)), attackers);
    // The defenders outnumber the attackers actually picked by one, not the number drawn: with a
    // short team that sends three, four are asked for.
    _lastBoxDefenders =
        Draws::ShuffleAndTake(WithoutKeepers(sim.DefendingTeam().OnPitch()), Count(_lastBoxAttackers) + 1);

    const PitchRect box = sim.AttackedEnd().penaltyArea;
    std::vector<Task<>> runs;
    for (MatchVisualPlayer* attacker : _lastBoxAttackers)
        runs.push_back(sim.MovePlayerAsync(attacker, GetRandomPointInRect(box), RunToBoxSeconds, token));
    for (MatchVisualPlayer* defender : _lastBoxDefenders)
        runs.push_back(sim.MovePlayerAsync(defender, GetRandomPointNearBoxEdge(box), RunToBoxSeconds, token));
    co_await sim.steps.WhenAll(std::move(runs));

    // Stopped only after the runs but before the sway, which writes every player's position
    // itself.
    sim.StopAllTeamPositionings();
    co_await IdleWiggleAllPlayersAsync(SwaySeconds, token);
}

Task<> SetPieceSystem::IdleWiggleAllPlayersAsync(float duration, std::stop_token token)
{
    struct Swayer {
        MatchVisualPlayer* player;
        QVector2D start;
        float phase;
    };
    const auto swayers = Map(sim.OnPitch(), [](MatchVisualPlayer* player) {
        // A random phase for each player keeps them from swaying in step.
        return Swayer{player, player->position, Random::Range(0.0f, 100.0f)};
    });
    const auto sway = [&](float) {
        const auto time = static_cast<float>(sim.steps.Time());
        // Each place is worked out from the start and not from the last step, so nobody drifts: he
        // stays within 2 units of it along each axis.
        for (const auto& [player, start, phase] : swayers)
            player->position =
                start + QVector2D(std::sin(4 * time + phase), std::cos(5 * time + phase + 1)) * SwayRadius;
    };
    co_await FieldUtility::EveryStepAsync(duration, sway, token);
    // The sway can stop at any point of its swing, so everyone is put back exactly where he began.
    for (const Swayer& swayer : swayers)
        swayer.player->position = swayer.start;
}

Task<> SetPieceSystem::CrossAsync(std::stop_token token)
{
    // If the list in question is empty, nothing happens: the ball is not played and the carrier
    // stays the same.
    if (Draws::Chance(PlayerStatModifiers::GetCrossSuccessChance(sim.currentCarrier->stats))) {
        if (MatchVisualPlayer* attacker = Draws::GetRandomFromList(_lastBoxAttackers))
            co_await DoCrossAndShootAsync(attacker, token);
    } else if (MatchVisualPlayer* defender = Draws::GetRandomFromList(_lastBoxDefenders)) {
        co_await DoCrossAndDeflectAsync(defender, token);
    }
}

Task<> SetPieceSystem::DoDirectShotAsync(MatchVisualPlayer* taker, std::stop_token token)
{
    SoundManager::Ins().Goalchance();
    co_await Systems().shootingSystem.HandleShotAsync(taker, token);
}

Task<> SetPieceSystem::DoCrossAndShootAsync(MatchVisualPlayer* target, std::stop_token token)
{
    SoundManager::Ins().Pass();
    co_await Systems().matchFlow.PlayToAsync(target, CrossSeconds, token);
    co_await DoDirectShotAsync(target, token);
}

Task<> SetPieceSystem::DoCrossAndDeflectAsync(MatchVisualPlayer* target, std::stop_token token)
{
    SoundManager::Ins().Pass();
    co_await sim.MoveBallAsync(target->position, CrossSeconds, sim.passEaseCurve, token);
    // PassToAnyoneAsync plays the carrier's pass, so the defender has to win the ball first.
    sim.WinBall(target);
    co_await Systems().matchFlow.PassToAnyoneAsync(token);
}
