/*
 * Decides who may challenge the carrier, from how far, and how the duel ends. A challenge runs in
 * fixed order: the defender approaches, both men jostle, the result is rolled, and the winner
 * carries the ball a little way on. Evading skips all that and takes the defender out of the
 * team's positioning for a while. The cooldown map links the parts: evasions and duels write to
 * it, and the search for a challenger leaves out players whose time hasn't come.
 */
#include "match/realtime/play/TackleSystem.h"

#include "engine/base/Maths.h"
#include "match/realtime/MatchSystems.h"
#include "match/realtime/pitch/Draws.h"
#include "match/realtime/play/PlayerStatModifiers.h"

using namespace PlayerStatModifiers;
using enum PlayerOverallType;

namespace {

constexpr float DEFENSIVE_RANGE_MULTIPLIER = 1.5f;
constexpr std::array DefensivePositions{PlayerPositions::CB, PlayerPositions::LB, PlayerPositions::RB,
                                        PlayerPositions::DM};
constexpr float QuickDribbleSwerve = 0.4f;

} // namespace

MatchVisualPlayer* TackleSystem::FindClosestDefender(const MatchVisualPlayer* carrier, bool homeHasPossession)
{
    const auto isReady = [this](const MatchVisualPlayer* player) { return IsReady(player); };
    // The challengers come from the side without the ball, hence the negation.
    return FieldUtility::GetClosestPlayer(Filter(sim.Team(!homeHasPossession).OnPitch(), isReady), carrier->position);
}

bool TackleSystem::IsReady(const MatchVisualPlayer* player) const
{
    const auto cooldown = _cooldowns.find(player);
    // A player without an entry has never had a cooldown and is ready. Entries that have run out
    // may stay, as the time alone decides.
    return cooldown == _cooldowns.end() || cooldown->second <= sim.steps.Time();
}

bool TackleSystem::InRange(const MatchVisualPlayer* defender, const MatchVisualPlayer* carrier) const
{
    return defender && defender->position.distanceToPoint(carrier->position) <= GetTackleRange(defender);
}

float TackleSystem::GetTackleRange(const MatchVisualPlayer* defender) const
{
    const PlayerStats& stats = defender->stats;
    // The multiplier runs from 0.5 to 1.5, so this moves it to 0 to 1 for the blend below.
    const float pace = GetTackleApproachSpeedMultiplier(stats) - 0.5f;
    const float skill = (GetStat(stats, tackle) * 0.7f + GetStat(stats, defensive_awareness) * 0.3f) / 100;
    // Speed and acceleration of 80 (pace 0.3) and a skill of 0.7 give 0.92 * 0.88, about 0.81 of
    // the base range. A centre-back reaches 1.5 times that, about 1.21.
    const float range = sim.baseTackleInitiationRange * Lerp(0.8f, 1.2f, pace) * Lerp(0.6f, 1, skill);
    return Contains(DefensivePositions, defender->mainPosition) ? range * DEFENSIVE_RANGE_MULTIPLIER : range;
}

bool TackleSystem::TryEvade(const MatchVisualPlayer* carrier) const
{
    return Draws::Chance(sim.baseEvadeChance + GetDodgeChance(carrier->stats));
}

void TackleSystem::ApplyEvadeEffect(MatchVisualPlayer* defender, std::stop_token token)
{
    // The cooldown and the absence from positioning last equally long, so he returns to his place
    // about when he may challenge again.
    _cooldowns[defender] = sim.steps.Time() + sim.evadeTackleCooldownDuration;
    sim.TeamOf(defender).positioning.ExcludePlayer(defender);
    // Not awaited, so that the carrier can play on while the defender is out.
    sim.RunInMatch(ReincludeAfterDelayAsync(defender, sim.evadeTackleCooldownDuration, token));
}

Task<> TackleSystem::ReincludeAfterDelayAsync(MatchVisualPlayer* player, float delay, std::stop_token token)
{
    co_await sim.SimDelay(delay, token);
    sim.TeamOf(player).positioning.IncludePlayer(player);
}

Task<> TackleSystem::PerformTackleAsync(MatchVisualPlayer* defender, MatchVisualPlayer* carrier, std::stop_token token)
{
    MatchTeamData& defenders = sim.TeamOf(defender);
    // Cleared first, so that a challenge broken off halfway doesn't show the result of the one
    // before.
    LastResult = TackleResult::None;
    LastDefenderStartPosition = defender->position;
    defenders.positioning.ExcludePlayer(defender);
    sim.challenger = defender;

    const float pace = GetStaminaMultiplier(*defender->PlayerData) * GetTackleApproachSpeedMultiplier(defender->stats);
    // Tired or slow legs take longer: a stamina factor of 0.8 and a speed factor of 0.8 make pace
    // 0.64, about 1.56 times the base duration.
    const float approachTime = sim.baseTackleApproachDuration / pace;
    co_await sim.MovePlayerAsync(defender, carrier->position, approachTime, token);
    // The approach is taken out of the duel's total time, so a slow run leaves less of the wiggle.
    co_await DuelWiggleAsync(carrier, defender, sim.baseTackleDuelDuration - approachTime, token);

    sim.challenger = nullptr;
    LastResult = RollDuel(*defender, *carrier);
    const bool defenderWins = LastResult == TackleResult::DefenderWins;
    // After a foul the defender sits out as well, since only a clean win puts the cooldown on the
    // carrier.
    _cooldowns[defenderWins ? carrier : defender] = sim.steps.Time() + sim.tackleCooldownDuration;
    defenders.positioning.IncludePlayer(defender);
    // A foul leaves the ball and the carrier as they are. The caller learns of it through
    // LastResult.
    if (LastResult == TackleResult::Foul)
        co_return;

    if (defenderWins) {
        Systems().matchSimulatorEvents.RecordTackle(defenders.isHome);
        // Must come before the dribble, which takes its player and its direction from the side
        // then in possession.
        sim.WinBall(defender);
        sim.ball = defender->position;
    }
    co_await QuickDribbleAsync(sim.currentCarrier, token);
    sim.UpdateTeamPositionings();
}

TackleResult TackleSystem::RollDuel(const MatchVisualPlayer& defender, const MatchVisualPlayer& carrier) const
{
    // The foul is rolled first, so the win chance covers only the remaining duels: with a foul
    // chance of 0.2 and a win chance of 0.5, the defender wins 0.4 of them all.
    if (Draws::Chance(GetFoulChance(defender.stats)))
        return TackleResult::Foul;
    const float win = sim.baseTackleDefenderWinChance +
                      GetTackleWinChanceBonus(defender.stats, defender.PlayerData->Overall(), true) -
                      GetTackleWinChanceBonus(carrier.stats, carrier.PlayerData->Overall(), false);
    return Draws::Chance(win) ? TackleResult::DefenderWins : TackleResult::AttackerWins;
}

Task<> TackleSystem::DuelWiggleAsync(MatchVisualPlayer* a, MatchVisualPlayer* b, float duration, std::stop_token token)
{
    const QVector2D startA = a->position;
    const QVector2D startB = b->position;
    const auto place = [&](QVector2D offset) {
        // Opposite offsets keep the midpoint between the two men still.
        a->position = startA + offset;
        b->position = startB - offset;
    };
    const auto wiggle = [&](float) {
        const float angle = static_cast<float>(sim.steps.Time()) * sim.duelWiggleSpeed;
        place(QVector2D(std::sin(angle), std::cos(angle * 1.3f)) * sim.duelWiggleRadius);
    };
    co_await FieldUtility::EveryStepAsync(duration, wiggle, token);
    // Takes the last offset away again, so that the wiggle doesn't shift either player.
    place({});
}

Task<> TackleSystem::QuickDribbleAsync(MatchVisualPlayer* player, std::stop_token token)
{
    // Normalised, so a swerve doesn't lengthen the carry: 0.3 to the side gives about (0.96,
    // 0.29).
    const QVector2D direction = QVector2D(sim.AttackedEnd().direction, Draws::Within(QuickDribbleSwerve)).normalized();
    const QVector2D target = FieldUtility::ClampToField(sim.ball + direction * sim.quickDribbleDistance);
    // The ball goes first and the player follows once it has arrived, so the carry takes twice the
    // duration.
    co_await sim.MoveBallAsync(target, sim.quickDribbleDuration, sim.ballEaseCurve, token);
    co_await sim.MovePlayerAsync(player, target, sim.quickDribbleDuration, token);
}
