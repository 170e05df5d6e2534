#include "match/screens/MatchVisualManager.h"

#include "engine/base/Lists.h"
#include "engine/base/Maths.h"
#include "match/realtime/ManualInputController.h"
#include "match/realtime/MatchSimulatorVisual.h"
#include "match/screens/BadgeSpacing.h"
#include "match/screens/MatchKits.h"
#include "season/competitions/CompetitionTeamShell.h"
#include "season/reference/TeamDataHolder.h"

namespace {

/// A carrier further than this from the ball is waiting for a restart or watching his kick.
constexpr float OnTheBallDistance = 70;
/// Where the ball lies beside a carrier who attacks to the right.
constexpr QVector2D Feet{22, -17};
/// How quickly the ball and the badges slide to their offsets, per second.
constexpr float OffsetRate = 12;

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
    _badgeOffsets.assign(_players.size(), {});
    _ballOffset = {};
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
        view.frame.passTarget = BadgeOf(ManualInputController::Ins().PendingPassTarget());

        const float easing = Clamp01(OffsetRate * sim.SimulationDeltaTime());
        DrawBadges(easing);
        DrawBall(easing);
        co_await NextFrame();
    }
}

void MatchVisualManager::DrawBadges(float easing)
{
    const auto offsets = BadgeSpacing::Offsets(Map(_players, &MatchVisualPlayer::position), view.frame.carrier);
    for (int index = 0; index < Count(_players); ++index) {
        const MatchVisualPlayer& player = *_players[index];
        _badgeOffsets[index] += (offsets[index] - _badgeOffsets[index]) * easing;
        const QVector2D place = player.position + _badgeOffsets[index];
        view.frame.x[index] = place.x();
        view.frame.y[index] = -place.y();
        view.badges[index].yellowCard = player.yellowCards > 0 && !player.isSentOff;
        view.badges[index].redCard = player.isSentOff;
    }
}

void MatchVisualManager::DrawBall(float easing)
{
    const MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    // In a shoot-out both sides kick at the goal that the ball lies before.
    const bool isShootout = sim.currentState == SimulationState::PenaltyShootout;
    const float forward = isShootout ? std::copysign(1.0f, sim.ball.x()) : sim.AttackedEnd().direction;
    const QVector2D offset = view.frame.carrier >= 0 ? Feet * QVector2D(forward, 1) : QVector2D();
    _ballOffset += (offset - _ballOffset) * easing;

    // The offset must not seem to put the ball out of play.
    const QVector2D ball =
        FieldUtility::IsInField(sim.ball) ? FieldUtility::ClampToField(sim.ball + _ballOffset) : sim.ball;
    view.frame.ballX = ball.x();
    view.frame.ballY = -ball.y();
}

int MatchVisualManager::BadgeOf(const MatchVisualPlayer* player) const
{
    const auto found = std::ranges::find(_players, player);
    return found == _players.end() ? -1 : static_cast<int>(found - _players.begin());
}
