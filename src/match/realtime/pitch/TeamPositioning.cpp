/*
 * Walks the players of one side about the pitch in a loop that runs beside the rest of the match.
 * At each step it works out where a player wants to be, from TeamShape or from his formation spot
 * alone while ball influence is off, eases a stored target towards that point and moves him after
 * it at his own speed. Initialize must come first, since it fills the list that the loop and the
 * base position methods work on.
 */
#include "match/realtime/pitch/TeamPositioning.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "match/realtime/MatchSimulatorVisual.h"
#include "match/realtime/pitch/PerlinNoise.h"

namespace {

constexpr float idleWiggleRadius = 2.5f;
constexpr float idleWiggleSpeed = 2;
constexpr float positionJitterRadius = 8;
/// A player nearer than this to his target circles about it.
constexpr float IdleDistance = 5;
/// How quickly a player takes to a new target, per second.
constexpr float SmoothingRate = 3;

QVector2D MoveTowards(QVector2D from, QVector2D to, float step)
{
    const float distance = from.distanceToPoint(to);
    // Landing on the target once it is within a step prevents overshooting, and a division by zero
    // when he already stands there.
    return distance <= step ? to : from + (to - from) * (step / distance);
}

} // namespace

void TeamPositioning::Initialize(const PitchPlayers& players)
{
    _excludedPlayers.clear();
    _teamPlayers = Map(players, [](MatchVisualPlayer* player) {
        // Spot and target both start where he stands, so nobody sets off at once. The random phase
        // keeps the players from swaying in step.
        return PlayerPositionData{player, player->position, player->position, Random::Range(0.0f, 100.0f)};
    });
}

QVector2D TeamPositioning::GetBasePosition(const MatchVisualPlayer* player)
{
    return FindBy(_teamPlayers, &PlayerPositionData::player, player)->basePosition;
}

void TeamPositioning::SetBasePosition(const MatchVisualPlayer* player, QVector2D spot)
{
    FindBy(_teamPlayers, &PlayerPositionData::player, player)->basePosition = spot;
}

void TeamPositioning::MirrorBasePositionsX()
{
    // The targets go along, or everyone would set off for his old half at the kick-off.
    for (PlayerPositionData& data : _teamPlayers)
        data.smoothedTarget = data.basePosition = -data.basePosition;
}

void TeamPositioning::StartContinuousUpdate(const MatchVisualPlayer* carrier)
{
    // A call while the loop is running just changes the carrier.
    _ballCarrier = carrier;
    if (!_update.IsRunning()) {
        // A stop source that was asked to stop stays stopped, so each start needs a fresh one.
        _running = {};
        _update.Run(ContinuousPositioningAsync(_running.get_token()));
    }
}

void TeamPositioning::StopContinuousUpdate()
{
    // A stopped loop lingers until the frame ends, and would move the players once more at every step till then.
    _running.request_stop();
    _update.Stop();
}

void TeamPositioning::ExcludePlayer(const MatchVisualPlayer* player)
{
    _excludedPlayers.insert(player);
}

void TeamPositioning::IncludePlayer(const MatchVisualPlayer* player)
{
    _excludedPlayers.erase(player);
}

void TeamPositioning::IncludeEveryone()
{
    _excludedPlayers.clear();
}

bool TeamPositioning::IsExcluded(const MatchVisualPlayer* player) const
{
    // A sent-off man is excluded whatever the set holds, so IncludeEveryone does not bring him
    // back.
    return player->isSentOff || _excludedPlayers.contains(player);
}

Task<> TeamPositioning::ContinuousPositioningAsync(std::stop_token token)
{
    MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    for (;;) {
        if (!sim.isHalftime)
            MovePlayers();
        co_await sim.NextStep(token);
    }
}

void TeamPositioning::MovePlayers()
{
    MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    const bool holdsGround =
        &sim.CurrentTeam().positioning == this && sim.currentCarrier != sim.DefendingTeam().goalkeeper;
    const TeamShape::Situation situation{sim.ball, attacksRight, isDefending, holdsGround};
    const float seconds = sim.SimulationDeltaTime();
    // Makes the easing independent of the frame rate: one step of 0.1 seconds closes 1 -
    // exp(-0.3), about 26 percent of the gap, and two steps of 0.05 close just as much.
    const float smoothing = 1 - std::exp(-SmoothingRate * seconds);

    for (PlayerPositionData& data : _teamPlayers) {
        MatchVisualPlayer* player = data.player;
        // The smoothed target of a skipped player freezes too, and eases on from there once he is
        // back.
        if (player == _ballCarrier || IsExcluded(player))
            continue;
        data.smoothedTarget += (TargetOf(data, situation) - data.smoothedTarget) * smoothing;
        player->position = MoveTowards(player->position, data.smoothedTarget, player->speed * seconds);
    }
}

QVector2D TeamPositioning::TargetOf(const PlayerPositionData& data, const TeamShape::Situation& situation) const
{
    const auto time = static_cast<float>(MatchSimulatorVisual::Ins().steps.Time());
    const float phase = data.jitterPhase;
    const QVector2D jitter =
        QVector2D(std::sin(0.5f * time + phase), std::cos(0.7f * time + phase + 1)) * positionJitterRadius;

    QVector2D target;
    if (ignoreBallInfluence) {
        target = data.basePosition + jitter * QVector2D(0.3f, 0.2f);
    } else {
        const bool roams = data.player->CurrentPosition == PlayerPositions::ST;
        // Stretches the noise from 0..1 to -1..1, so 0.75 becomes 0.5. The phase gives two
        // strikers different paths.
        const float roaming = roams ? 2 * PerlinNoise(phase + 5, 0.3f * time) - 1 : 0;
        target = TeamShape::CalculateTargetPosition(*data.player, data.basePosition, situation, roaming) +
                 jitter * QVector2D(1, 0.6f);
    }

    if (data.player->position.distanceToPoint(target) < IdleDistance) {
        const float angle = time * idleWiggleSpeed;
        target += QVector2D(std::sin(phase + angle), std::cos(phase + angle * 1.3f)) * idleWiggleRadius;
    }
    return target;
}
