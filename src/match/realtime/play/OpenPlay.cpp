/*
 * Plays one step of open play for the carrier. An order from the user is carried out first;
 * without one, a defender in range contests the ball, and otherwise the decider picks a shot, a
 * pass or a dribble. Each step ends after one such action, so the next one starts from whatever
 * carrier and possession it left in the shared match state. A ball that leaves the field changes
 * possession and goes to the routine for a goal kick or a throw-in.
 */
#include "match/realtime/play/OpenPlay.h"

#include "match/realtime/ManualInputController.h"
#include "match/realtime/MatchSystems.h"
#include "match/realtime/pitch/Draws.h"
#include "match/realtime/play/PlayerStatModifiers.h"
#include "shell/audio/SoundManager.h"

namespace {

constexpr float LongestDribbleFactor = 1.1f;

/// Straight at the goal line, or about 35 degrees to either side.
QVector2D GetDribbleDirection(float attackingDirection)
{
    constexpr std::array Swerves{0.0f, 0.7f, -0.7f};
    // Normalizing keeps a swerving dribble as long as a straight one: (1, 0.7) becomes about
    // (0.82, 0.57).
    return QVector2D(attackingDirection, Swerves[Random::Range(0, Count(Swerves))]).normalized();
}

} // namespace

Task<> OpenPlay::RunOpenPlayStep(std::stop_token token)
{
    sim.stoppage = Stoppage::None;
    if (!sim.currentCarrier)
        sim.currentCarrier = sim.CurrentTeam().goalkeeper;

    // The user's order comes before a challenge: the button promised the shot or the pass at once, and a duel would
    // outlast the order.
    const ManualCommand order = ManualInputController::Ins().ConsumePendingCommand().value_or(ManualCommand{});
    if (order.ActionType == ManualActionType::Shoot) {
        co_await Systems().shootingSystem.HandleShotAsync(sim.currentCarrier, token);
        co_return;
    }
    // A pass order that names the carrier himself is dropped, as it has already been consumed, and
    // the step goes on as if there were none.
    if (order.ActionType == ManualActionType::PassToTarget && order.PassTarget != sim.currentCarrier) {
        co_await Systems().passSystem.ExecutePassAsync(order.PassTarget, token);
        co_return;
    }

    MatchVisualPlayer* defender = Systems().tackleSystem.FindClosestDefender(sim.currentCarrier, sim.isHomePossession);
    if (Systems().tackleSystem.InRange(defender, sim.currentCarrier))
        co_await ContestAsync(defender, token);
    else
        co_await ActAsync(token);
}

Task<> OpenPlay::ContestAsync(MatchVisualPlayer* defender, std::stop_token token)
{
    TackleSystem& tackles = Systems().tackleSystem;
    if (tackles.TryEvade(sim.currentCarrier)) {
        tackles.ApplyEvadeEffect(defender, token);
        co_return;
    }
    co_await tackles.PerformTackleAsync(defender, sim.currentCarrier, token);
    // Just a foul needs more work here; after other results the step is over.
    if (tackles.LastResult == TackleResult::Foul)
        co_await Systems().foulSystem.HandleFoulAsync(defender, token);
}

Task<> OpenPlay::ActAsync(std::stop_token token)
{
    using enum PlayerActionDecider::Action;
    const auto action = PlayerActionDecider::Decide(BuildDecisionContext(), sim);
    // Stays null when the decider wants no pass or no teammate qualifies, and a carrier who does
    // not shoot then dribbles.
    MatchVisualPlayer* receiver = action == Pass ? Systems().passSystem.SelectPassTarget(sim.currentCarrier) : nullptr;
    if (action == Shoot)
        co_await Systems().shootingSystem.HandleShotAsync(sim.currentCarrier, token);
    else if (receiver)
        co_await Systems().passSystem.ExecutePassAsync(receiver, token);
    else
        co_await ExecuteDribbleAsync(token);
}

DecisionContext OpenPlay::BuildDecisionContext()
{
    const MatchVisualPlayer& carrier = *sim.currentCarrier;
    const PitchEnd end = sim.AttackedEnd();
    const auto toGoalLine = [&](QVector2D point) { return std::abs(point.x() - end.goalNet.x()); };
    // Compares distances along x alone. Attacking right with the ball at x = 300, an opponent at
    // 350 is 150 from the goal line against 200 for the ball, so he is goal side, however far out
    // on the flank he stands.
    const auto isGoalSide = [&](const MatchVisualPlayer* opponent) {
        return toGoalLine(opponent->position) < toGoalLine(sim.ball);
    };
    // The exchange stands first so that the flag is cleared even when the ball is outside the
    // shooting zone. The other way round, the bonus could survive into a later step.
    const bool isVolley =
        std::exchange(sim.justReceivedPass, false) && PlayerActionDecider::IsInShootZone(sim.ball, end.direction, sim);

    return {.carrierPos = carrier.CurrentPosition,
            .ball = sim.ball,
            .attackingDir = end.direction,
            .passBonus = PlayerStatModifiers::GetPassSuccessBonus(carrier.stats),
            .shootDecisionBonus =
                PlayerStatModifiers::GetShootDecisionBonus(carrier.stats) + (isVolley ? sim.volleyShootBonus : 0),
            .isOneOnOne = std::ranges::none_of(sim.DefendingTeam().Outfield(), isGoalSide)};
}

Task<> OpenPlay::ExecuteDribbleAsync(std::stop_token token)
{
    MatchVisualPlayer* carrier = sim.currentCarrier;
    const QVector2D direction = GetDribbleDirection(sim.AttackedEnd().direction);
    const float factor =
        std::min(PlayerStatModifiers::GetDribbleDistanceMultiplier(carrier->stats), LongestDribbleFactor);
    const float length = Random::Range(sim.baseDribbleDistanceMin, sim.baseDribbleDistanceMax) * factor;
    const QVector2D target = sim.ball + direction * length;

    SoundManager::Ins().MoveBall();
    // The ball rolls ahead and the carrier runs after it once it has stopped. His run takes
    // distance over speed, so 60 units at speed 120 last half a second.
    co_await sim.MoveBallAsync(target, sim.baseBallKickDuration, sim.ballEaseCurve, token);
    if (FieldUtility::IsInField(target))
        co_await sim.MovePlayerAsync(carrier, target, carrier->position.distanceToPoint(target) / carrier->speed,
                                     token);
    else
        co_await HandleOutOfBoundsAsync(target, token);
}

Task<> OpenPlay::HandleOutOfBoundsAsync(QVector2D outPos, std::stop_token token)
{
    // Possession must change before the restart, since CurrentTeam below has to be the side that
    // gets the ball.
    sim.isHomePossession = !sim.isHomePossession;
    // A ball beyond both lines, such as at (510, 320), counts as over the goal line.
    if (std::abs(outPos.x()) > Pitch::HalfW)
        co_await Systems().matchFlow.GoalKickRoutineAsync(sim.CurrentTeam(), token);
    else
        co_await Systems().matchFlow.ThrowInRoutineAsync(outPos, sim.CurrentTeam(), token);
}
