/*
 * Plays a shot from the kick to the restart. Whether it is on target is drawn first, and the point
 * on the goal line follows from that; then ball and keeper move, and a shot on target is settled
 * by a separate save roll. From there play runs on into a goal, a keeper's hold, a corner or a
 * goal kick. Statistics are recorded while possession still names the shooting side, because
 * several of the endings change it. A goal also ends the running action and goes on under a new
 * token.
 */
#include "match/realtime/play/ShootingSystem.h"

#include "engine/base/Maths.h"
#include "match/realtime/MatchSystems.h"
#include "match/realtime/pitch/Draws.h"
#include "match/realtime/play/PlayerStatModifiers.h"
#include "match/screens/MatchControlsUI.h"
#include "match/screens/MatchUIManager.h"
#include "shell/audio/SoundManager.h"

using namespace PlayerStatModifiers;

namespace {

constexpr float LongRange = 400;
constexpr float ShortestFlight = 0.15f;
/// With less time than this to move, the keeper stays on his feet.
constexpr float ShortestDive = 0.02f;
/// How far in front of his line the keeper dives.
constexpr float DiveDepth = 30;
constexpr float WrongWayChance = 0.4f;
constexpr float PenaltyDistance = Pitch::HalfW - Pitch::PenaltySpotX;
constexpr float CelebrationSeconds = 2.5f;

/// How widely shots scatter, in halves of the goal's height, and by how much the nearest miss clears the post.
struct Scatter {
    float onTarget;
    float offTarget;
    float clearance;
};

constexpr Scatter ShotScatter{1, 2, 15};
constexpr Scatter PenaltyScatter{0.8f, 1.5f, 10};

/// Where the ball crosses the goal line.
QVector2D Aim(const PitchEnd& end, bool onTarget, const Scatter& scatter)
{
    float y = Draws::Within(Pitch::GoalHalfHeight * (onTarget ? scatter.onTarget : scatter.offTarget));
    // A miss drawn inside the goal is moved just past a random post, so a shot judged off target
    // can't cross the line between the posts.
    if (!onTarget && std::abs(y) < Pitch::GoalHalfHeight)
        y = Draws::Sign() * (Pitch::GoalHalfHeight + scatter.clearance);
    return {end.goalNet.x(), y};
}

QVector2D DivePoint(const PitchEnd& end, float y)
{
    // Subtracting along the attacking direction puts the point on the pitch side of the goal line
    // at either end.
    return {end.goalNet.x() - DiveDepth * end.direction, y};
}

float Closeness(float distance)
{
    // The limits are reversed, so nearer means more: 1 at 100 units, 0.5 at 250 and 0 at 400.
    return InverseLerp(LongRange, 100, distance);
}

} // namespace

float ShootingSystem::OnTargetChance(const PlayerStats& stats, float distance)
{
    // An accuracy of 0.7 from 250 units gives 0.7 + 0.35 - 0.3 = 0.75.
    float chance = GetShootAccuracy(stats) + 0.35f - 0.6f * (1 - Closeness(distance));
    // Beyond the long range the chance is cut once more. At 550 units, halfway to 700, it is
    // multiplied by 0.4.
    if (distance > LongRange)
        chance *= Lerp(0.65f, 0.15f, InverseLerp(LongRange, 700, distance));
    return Clamp01(chance);
}

Task<> ShootingSystem::HandleShotAsync(MatchVisualPlayer* shooter, std::stop_token token)
{
    const PitchEnd end = sim.AttackedEnd();
    const float distance = sim.ball.distanceToPoint(end.goalNet);
    const bool onTarget = Draws::Chance(OnTargetChance(shooter->stats, distance));
    const QVector2D aim = Aim(end, onTarget, ShotScatter);
    // Distance takes power out of the shot, for the flight as well as for the save. From 250 units
    // a shot power of 0.8 becomes 0.7 * 0.8 = 0.56, which means a speed of 1048 and a flight of
    // about 0.24 seconds.
    const float effectiveShotPower = Lerp(0.4f, 1, Closeness(distance)) * GetShotPower(shooter->stats);
    const float flightTime = std::max(ShortestFlight, distance / Lerp(600, 1400, effectiveShotPower));
    Systems().matchSimulatorEvents.RecordShot(sim.isHomePossession, onTarget);
    SoundManager::Ins().Goalchance();

    if (!onTarget) {
        co_await sim.MoveBallAsync(aim, flightTime, sim.shotEaseCurve, token);
        sim.UpdateTeamPositionings();
        co_await AfterMissAsync(1, token);
        co_return;
    }

    MatchVisualPlayer* goalkeeper = sim.DefendingTeam().goalkeeper;
    // The keeper dives at the ball's true height on the line. Whether he stops it is rolled
    // afterwards and doesn't depend on where he ended up.
    co_await FlyAtGoalAsync(aim, flightTime, goalkeeper, DivePoint(end, aim.y()), token);
    if (CheckSaveSuccess(goalkeeper->stats, effectiveShotPower, distance))
        co_await AfterSaveAsync(token);
    else
        co_await GoalScoredAsync(token);
}

Task<> ShootingSystem::HandlePenaltyShotAsync(MatchVisualPlayer* shooter, std::stop_token token)
{
    Systems().matchSimulatorEvents.RecordPenalty(sim.isHomePossession);
    co_await sim.SimDelay(0.2f, token);
    SoundManager::Ins().Kick();
    const KickOutcome outcome =
        co_await KickFromSpotAsync(shooter, sim.DefendingTeam().goalkeeper, sim.AttackedEnd(), token);
    // A saved penalty counts as a shot on target, just like a goal.
    Systems().matchSimulatorEvents.RecordShot(sim.isHomePossession, outcome != KickOutcome::Missed);

    if (outcome == KickOutcome::Goal) {
        co_await GoalScoredAsync(token);
    } else if (outcome == KickOutcome::Saved) {
        co_await KeeperHoldsAsync(1, token);
    } else {
        sim.SetIgnoreBallInfluence(true);
        co_await AfterMissAsync(0.5f, token);
    }
}

Task<KickOutcome> ShootingSystem::KickFromSpotAsync(MatchVisualPlayer* kicker, MatchVisualPlayer* goalkeeper,
                                                    PitchEnd end, std::stop_token token)
{
    // Accuracy 0.3 gives 0.85. From 0.4 upwards the chance stays at 0.95, and from 0.2 downwards
    // at 0.75.
    const bool onTarget = Draws::Chance(std::clamp(GetShootAccuracy(kicker->stats) + 0.55f, 0.75f, 0.95f));
    const QVector2D aim = Aim(end, onTarget, PenaltyScatter);
    const float power = GetShotPower(kicker->stats);
    // Mirroring the height sends him to the other side of the goal. It changes the dive alone, as
    // the save roll takes only his stats, the power and the distance.
    const float diveY = Draws::Chance(WrongWayChance) ? -aim.y() : aim.y();
    // Power 0.8 means a flight of 0.2 seconds. From 0.85 upwards the shortest flight applies.
    co_await FlyAtGoalAsync(aim, std::max(ShortestFlight, 1 - power), goalkeeper, DivePoint(end, diveY), token);

    if (!onTarget)
        co_return KickOutcome::Missed;
    co_return CheckSaveSuccess(goalkeeper->stats, power, PenaltyDistance) ? KickOutcome::Saved : KickOutcome::Goal;
}

Task<> ShootingSystem::FlyAtGoalAsync(QVector2D aim, float flightTime, MatchVisualPlayer* goalkeeper,
                                      QVector2D divePoint, std::stop_token token)
{
    // A reaction of 0.7 leaves 0.3 of the base delay. Even the best keeper needs 0.2 of it.
    const float slowness = std::max(0.2f, 1 - GetGoalkeeperReactionMultiplier(goalkeeper->stats));
    const float reactionDelay = slowness * sim.baseGoalkeeperReactionDelay;
    // Delay and dive add up to the ball's flight, so that a dive begun with the kick ends as the
    // ball reaches the line.
    Task<> dive =
        GoalkeeperSynchronizedDiveAsync(goalkeeper, divePoint, reactionDelay, flightTime - reactionDelay, token);
    co_await sim.MoveBallAsync(aim, flightTime, sim.shotEaseCurve, token);
    // The outcome must wait for the keeper too, since a save puts the ball where he is.
    co_await dive;
}

Task<> ShootingSystem::GoalkeeperSynchronizedDiveAsync(MatchVisualPlayer* gk, QVector2D target, float reactionDelay,
                                                       float moveDuration, std::stop_token token)
{
    co_await sim.SimDelay(reactionDelay, token);
    // A reaction longer than the flight makes the duration negative. The delay is still waited
    // out, but he doesn't move.
    if (moveDuration > ShortestDive)
        co_await FieldUtility::MoveRectAsync(gk->position, target, moveDuration, Linear, token);
}

Task<> ShootingSystem::AfterSaveAsync(std::stop_token token)
{
    // Possession is still with the shooter's side here, so the save goes to the other one.
    Systems().matchSimulatorEvents.RecordSave(!sim.isHomePossession);
    if (!Draws::Chance(sim.cornerProbability)) {
        co_await KeeperHoldsAsync(2, token);
        co_await sim.SimDelay(sim.ballControlDelay, token);
        co_return;
    }

    Systems().matchSimulatorEvents.RecordCorner(sim.isHomePossession);
    const QVector2D cornerSpot = GetCornerSpot();
    co_await sim.MoveBallAsync(cornerSpot, 0.3f, sim.shotEaseCurve, token);
    co_await sim.SimDelay(0.5f, token);
    co_await Systems().setPieceSystem.ExecuteCornerAsync(cornerSpot, token);
}

QVector2D ShootingSystem::GetCornerSpot() const
{
    return {sim.AttackedEnd().goalNet.x(), Draws::Sign() * Pitch::HalfH};
}

Task<> ShootingSystem::KeeperHoldsAsync(float pause, std::stop_token token)
{
    // Taken before the keeper wins the ball, as the defending side may be another one after that.
    // The same team must take him back into its positioning below.
    MatchTeamData& team = sim.DefendingTeam();
    MatchVisualPlayer* keeper = team.goalkeeper;
    team.positioning.ExcludePlayer(keeper);
    sim.stoppage = Stoppage::Save;
    // The pass below starts from the current carrier and his team, so the keeper has to win the
    // ball first.
    sim.WinBall(keeper);
    sim.ball = keeper->position;
    sim.UpdateTeamPositionings();

    co_await sim.SimDelay(pause, token);
    co_await Systems().matchFlow.PassToAnyoneAsync(token);
    team.positioning.IncludePlayer(keeper);
    sim.UpdateTeamPositionings();
}

Task<> ShootingSystem::AfterMissAsync(float pause, std::stop_token token)
{
    co_await sim.SimDelay(pause, token);
    // Otherwise a pass from before the miss could be credited as the assist for a later goal.
    sim.lastPasser = nullptr;
    // The goal kick belongs to the other side, and its routine places the ball by the side in
    // possession, so this comes first.
    sim.isHomePossession = !sim.isHomePossession;
    co_await Systems().matchFlow.GoalKickRoutineAsync(sim.CurrentTeam(), token);
}

Task<> ShootingSystem::GoalScoredAsync(std::stop_token token)
{
    if (sim.matchEnded)
        co_return;
    // Scorer and side are kept, because the steps below replace the action and hand over
    // possession.
    const MatchVisualPlayer* scorer = sim.currentCarrier;
    const bool isHome = sim.isHomePossession;
    sim.stoppage = Stoppage::None;
    sim.SetIgnoreBallInfluence(true);
    sim.StopAllTeamPositionings();
    // A scorer who was also the last passer gets no assist from himself.
    Systems().matchSimulatorEvents.Goal(scorer, sim.lastPasser == scorer ? nullptr : sim.lastPasser, isHome);
    Systems().matchSimulatorEvents.RecordGoal(isHome);
    SoundManager::Ins().Goal();

    co_await CelebrateAsync(token);
    MatchUIManager::Ins().ActiveStatus(*scorer->PlayerData, MatchUiStatusType::Goal, isHome);
    sim.lastPasser = nullptr;
    sim.justReceivedPass = false;
    sim.ReplaceAction();
    // The match can end during the celebration, so it is checked again before anyone lines up.
    if (sim.matchEnded)
        co_return;

    sim.isHomePossession = !isHome;
    // The new token is needed here. The one passed in belongs to the action that was just
    // replaced, and would break off the line-up.
    co_await Systems().matchFlow.ResetForKickOffAsync(sim.ActionToken());
    if (!sim.matchEnded)
        sim.currentState = SimulationState::KickOff;
}

Task<> ShootingSystem::CelebrateAsync(std::stop_token token)
{
    // The speed is captured before the first call sets it to 1, so each reset restores what was
    // chosen before the goal.
    const auto setCelebrating = [this, chosenSpeed = sim.simulationSpeed](bool isCelebrating) {
        _isCelebrating = isCelebrating;
        sim.simulationSpeed = isCelebrating ? 1 : chosenSpeed;
        MatchControlsUI::Ins().ActiveSpeedButton(!isCelebrating);
    };
    setCelebrating(true);
    // At the very moment of a break, so that the break already passes at the chosen speed.
    const std::stop_callback onBreak(token, [&] { setCelebrating(false); });
    co_await sim.SimDelay(CelebrationSeconds, token);
    // After a break this may be the second reset, which just sets the same values again.
    setCelebrating(false);
}
