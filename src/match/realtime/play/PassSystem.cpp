/*
 * Chooses a receiver, plays the ball and settles who gets it. Whether an opponent intercepts is
 * drawn before the ball moves, and if one does, the ball travels straight to him. Otherwise it
 * goes to the target's place at the time of the kick, or astray, and whoever is closest to it on
 * arrival takes it, which need not be the intended receiver. Both outcomes end by updating the
 * positioning of the teams, because the carrier or the possession has changed.
 */
#include "match/realtime/play/PassSystem.h"

#include "match/realtime/MatchSystems.h"
#include "match/realtime/pitch/Draws.h"
#include "match/realtime/play/PassTargetProbabilities.h"
#include "match/realtime/play/PlayerStatModifiers.h"
#include "shell/audio/SoundManager.h"

using PlayerStatModifiers::GetStat;
using enum PlayerOverallType;

namespace {

/// How far from its aim the pass of a player with no accuracy at all may land.
constexpr float StrayRadius = 60;

/// Zero when the pass goes by out of his reach.
float InterceptionChance(const PlayerStats& stats, float distanceToPass)
{
    // A tackle stat of 80 gives a reach of 35 + 16 = 51 to either side of the pass.
    const float range = 35 + 0.2f * GetStat(stats, tackle);
    if (distanceToPass > range)
        return 0;
    const float skill = GetStat(stats, tackle) / 100 * 0.03f + GetStat(stats, defensive_awareness) / 100 * 0.02f +
                        GetStat(stats, speed) / 100 * 0.01f;
    return std::clamp((1 - distanceToPass / range) * (skill + 0.04f), 0.15f, 0.35f);
}

QVector2D LandingPoint(const MatchVisualPlayer& passer, QVector2D aim)
{
    const float accuracy = PlayerStatModifiers::GetPassAccuracy(passer.stats);
    if (Draws::Chance(accuracy))
        return aim;
    // Less accurate passers miss more often and also by more: at an accuracy of 0.8 a stray pass
    // lands up to 0.2 * 60 = 12 from its aim.
    return FieldUtility::ClampToField(aim + Draws::InsideUnitCircle() * ((1 - accuracy) * StrayRadius));
}

} // namespace

MatchVisualPlayer* PassSystem::SelectPassTarget(const MatchVisualPlayer* carrier)
{
    std::vector<std::pair<MatchVisualPlayer*, float>> runningSums;
    float total = 0;
    for (MatchVisualPlayer* mate : sim.CurrentTeam().OnPitch(carrier)) {
        const float distance = sim.ball.distanceToPoint(mate->position);
        const float weight = PassTargetProbabilities::GetWeight(carrier->mainPosition, mate->mainPosition);
        if (distance > sim.maxPassDistance || weight <= 0)
            continue;
        // Distance costs up to half the weight: a mate at the ball keeps all of it, one at the
        // maximum distance 50 percent.
        total += weight * (1 - 0.5f * distance / sim.maxPassDistance);
        runningSums.emplace_back(mate, total);
    }

    // Each candidate owns a stretch of the total as long as his score. With scores 0.6 and 0.4 the
    // sums are 0.6 and 1.0, so a draw of 0.7 picks the second. Without candidates the list is
    // empty and the result is null.
    const float draw = Random::Range(0.0f, total);
    const auto* chosen = FindIf(runningSums, [draw](const auto& entry) { return draw <= entry.second; });
    return chosen ? chosen->first : nullptr;
}

Task<> PassSystem::ExecutePassAsync(MatchVisualPlayer* passTarget, std::stop_token token)
{
    // Read before the ball is played, since winning the ball can change the possession.
    const bool isHomePassing = sim.isHomePossession;
    SoundManager::Ins().Pass();
    Systems().matchSimulatorEvents.RecordPassAttempt(isHomePassing);

    if (MatchVisualPlayer* interceptor = TryInterceptPass(sim.ball, passTarget->position, isHomePassing)) {
        co_await sim.MoveBallAsync(interceptor->position, sim.basePassDuration, sim.passEaseCurve, token);
        sim.WinBall(interceptor);
        sim.UpdateTeamPositionings();
        co_return;
    }

    const QVector2D landing = LandingPoint(*sim.currentCarrier, passTarget->position);
    co_await sim.MoveBallAsync(landing, sim.basePassDuration, sim.passEaseCurve, token);
    if (FieldUtility::IsInField(landing))
        co_await ReceiveAsync(token);
    else
        co_await Systems().openPlay.HandleOutOfBoundsAsync(landing, token);
}

Task<> PassSystem::ReceiveAsync(std::stop_token token)
{
    // The target may have moved on during the flight, so the receiver is looked up anew.
    MatchVisualPlayer* receiver = FindClosestPlayerToBall();
    if (sim.CurrentTeam().Contains(receiver)) {
        Systems().matchSimulatorEvents.RecordPassComplete(sim.isHomePossession);
        sim.ReceivePass(receiver);
    } else {
        sim.WinBall(receiver);
    }
    sim.UpdateTeamPositionings();

    // Near the goal he may play the ball first time.
    if (!PlayerActionDecider::IsInShootZone(sim.ball, sim.AttackedEnd().direction, sim))
        co_await sim.SimDelay(PlayerStatModifiers::GetPlayerBallControll(receiver->stats), token);
}

MatchVisualPlayer* PassSystem::FindClosestPlayerToBall() const
{
    // An opponent who has just lost a duel sits out the scramble for the ball too.
    const auto mayTake = [this](const MatchVisualPlayer* player) {
        return sim.CurrentTeam().Contains(player) || Systems().tackleSystem.IsReady(player);
    };
    // The filter drops opponents alone, so the passer himself may also pick up his stray ball.
    return FieldUtility::GetClosestPlayer(Filter(sim.OnPitch(), mayTake), sim.ball);
}

MatchVisualPlayer* PassSystem::TryInterceptPass(QVector2D start, QVector2D end, bool isHomePassing)
{
    MatchVisualPlayer* interceptor = nullptr;
    float best = 0;
    for (MatchVisualPlayer* opponent : sim.Team(!isHomePassing).Outfield()) {
        // Or the player who has just lost a duel wins the ball straight back from the first pass, and the two are
        // locked in duel after duel.
        if (!Systems().tackleSystem.IsReady(opponent))
            continue;
        const float distance = FieldUtility::DistanceToLine(opponent->position, start, end);
        const float chance = InterceptionChance(opponent->stats, distance);
        // An opponent gets a draw just when his chance beats that of the interceptor found so far.
        // On equal chances the earlier one keeps the ball, and a chance of zero does not pass.
        if (chance > best && Draws::Chance(chance)) {
            best = chance;
            interceptor = opponent;
        }
    }
    return interceptor;
}
