#include "match/screens/MatchVisualManager.h"

#include "engine/base/Lists.h"
#include "engine/base/Maths.h"
#include "match/realtime/ManualInputController.h"
#include "match/realtime/MatchSystems.h"
#include "match/screens/MatchKits.h"
#include "season/competitions/CompetitionTeamShell.h"
#include "season/reference/TeamDataHolder.h"

namespace {

/// A carrier further than this from the ball is waiting for a restart or watching his kick.
constexpr float OnTheBallDistance = 70;
/// Where the ball lies beside a carrier who attacks to the right.
constexpr QVector2D Feet{22, -17};
/// How far a shot runs on beyond the goal line.
constexpr float NetDepth = 13;
/// How quickly the drawn ball catches up, per second.
constexpr float BallRate = 18;
/// A badge keeps this far inside the lines, clear of the net, the corner flag and the edge of the screen.
constexpr float BadgeInset = 16;

PitchBadge BadgeFor(const Player& player, const QColor& kit, bool isUsers)
{
    const auto stamina = static_cast<float>(player.stamina);
    const float freshness = InverseLerp(1, Player::MaxStamina, stamina);
    return {.name = player.name_fa,
            .icon = player.GetPlayerIcon(),
            .kit = kit,
            .rarity = player.CardTypeColor(),
            .stamina = stamina / Player::MaxStamina,
            .staminaColor = QColor::fromRgbF(1 - freshness, freshness, 0),
            .isUsers = isUsers};
}

/// Where the ball is shown: at its carrier's feet rather than on his face, and after a shot in or beside the net.
QVector2D BallPlace(const MatchSimulatorVisual& sim, bool hasCarrier)
{
    const float nearerEnd = std::copysign(1.0f, sim.ball.x());
    const bool isShotOver = std::abs(sim.ball.x()) == Pitch::HalfW && std::abs(sim.ball.y()) < Pitch::HalfH &&
                            (!hasCarrier || sim.systems->shootingSystem.IsCelebrating());
    if (isShotOver)
        return sim.ball + QVector2D(nearerEnd * NetDepth, 0);

    // In a shoot-out both sides kick at the same goal.
    const bool isShootout = sim.currentState == SimulationState::PenaltyShootout;
    const float forward = isShootout ? nearerEnd : sim.AttackedEnd().direction;
    const QVector2D atFeet = sim.ball + Feet * QVector2D(forward, 1);
    return hasCarrier && FieldUtility::IsInField(sim.ball) && FieldUtility::IsInField(atFeet) ? atFeet : sim.ball;
}

QVector2D InsideTheLines(QVector2D place)
{
    return {std::clamp(place.x(), BadgeInset - Pitch::HalfW, Pitch::HalfW - BadgeInset),
            std::clamp(place.y(), BadgeInset - Pitch::HalfH, Pitch::HalfH - BadgeInset)};
}

} // namespace

void MatchVisualManager::SetupTeam()
{
    MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    const auto kits = MatchKits::Choose(TeamDataHolder::GetTeamColors(sim.homeTeam.team->TeamId),
                                        TeamDataHolder::GetTeamColors(sim.awayTeam.team->TeamId));
    view = {.panel = true, .homeKit = kits.home, .awayKit = kits.away};
    _players = sim.OnPitch();
    for (const MatchVisualPlayer* player : _players) {
        const MatchTeamData& side = sim.TeamOf(player);
        view.badges.push_back(
            BadgeFor(*player->PlayerData, side.isHome ? kits.home : kits.away, side.team->IsPlayer()));
    }
    view.frame.x.resize(_players.size());
    view.frame.y.resize(_players.size());
    _spacing = {};
    _ball = sim.ball;
    _following.Replace(FollowMatch());
}

void MatchVisualManager::Hide()
{
    view.panel = false;
    _following.Stop();
}

void MatchVisualManager::OnBadgeTapped(int index)
{
    if (HasIndex(_players, index))
        ManualInputController::Ins().OnTeammateClicked(_players[index]);
}

Task<> MatchVisualManager::FollowMatch()
{
    const MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    for (;;) {
        const MatchVisualPlayer* carrier = sim.currentCarrier;
        const bool isOnTheBall = carrier && carrier->position.distanceToPoint(sim.ball) <= OnTheBallDistance;
        view.frame.carrier = isOnTheBall ? BadgeOf(carrier) : -1;
        view.frame.challenger = BadgeOf(sim.challenger);
        view.frame.passTarget = BadgeOf(ManualInputController::Ins().PendingPassTarget());
        DrawBadges();
        DrawBall();
        co_await NextFrame();
    }
}

void MatchVisualManager::DrawBadges()
{
    const auto places = _spacing.Places(Map(_players, &MatchVisualPlayer::position), view.frame.carrier,
                                        MatchSimulatorVisual::Ins().FrameSimulatedSeconds());
    for (int index = 0; index < Count(_players); ++index) {
        const MatchVisualPlayer& player = *_players[index];
        const QVector2D place = player.isSentOff ? places[index] : InsideTheLines(places[index]);
        view.frame.x[index] = place.x();
        view.frame.y[index] = -place.y();
        view.badges[index].yellowCard = player.yellowCards > 0 && !player.isSentOff;
        view.badges[index].redCard = player.isSentOff;
    }
}

void MatchVisualManager::DrawBall()
{
    const MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    const float easing = 1 - std::exp(-BallRate * sim.FrameSimulatedSeconds());
    _ball += (BallPlace(sim, view.frame.carrier >= 0) - _ball) * easing;
    view.frame.ballX = _ball.x();
    view.frame.ballY = -_ball.y();
}

int MatchVisualManager::BadgeOf(const MatchVisualPlayer* player) const
{
    const auto found = std::ranges::find(_players, player);
    return found == _players.end() ? -1 : static_cast<int>(found - _players.begin());
}
