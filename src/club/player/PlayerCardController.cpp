#include "club/player/PlayerCardController.h"

#include "core/players/BoosterManager.h"
#include "core/players/PlayerOverall.h"
#include "engine/assets/Pictures.h"
#include "engine/base/Lists.h"
#include "engine/base/Maths.h"
#include "engine/json/Json.h"
#include "season/reference/TeamLogoHolder.h"

namespace {

/// A card that keeps no more than this share of its overall shows it in pure red.
constexpr float AlarmingShare = 0.7f;

} // namespace

PlayerCardController PlayerCardController::Of(const Player& player, PlayerCardOptions options)
{
    PlayerCardController card{
        .playerData = Json::Write(player.ToServer()),
        .uid = player.uid,
        .playerName = player.name_fa,
        .rarity = player.Rarity(),
        .icon = player.GetPlayerIcon(),
        .originalTeam = TeamLogoHolder::GetTeamLogo(player.team),
        .playerPosition = player.MainPosition(),
        .playerOverall = player.Overall(),
        .hasStaminaController = options.hasStaminaController,
        .staminaFill = static_cast<float>(player.stamina) / Player::MaxStamina,
        .staminaColor = RedToGreen(player.stamina, 1, Player::MaxStamina),
        .boosterIcons = Map(player.boosters, GetBoosterSprite),
        .purchasedPanel = options.isPurchased,
    };
    if (options.showSituations) {
        card.injury = player.injury;
        card.redCard = player.redCard;
        card.yellowCard = player.yellowCard;
    }
    if (options.showMaxOverall)
        card.SetMaxOverall(player);
    return card;
}

QString PlayerCardController::GetBoosterSprite(const QString& boosterId)
{
    const BoosterDto* booster = BoosterManager::Find(boosterId);
    return booster ? Pictures::OrDefault("cards/booster-" + booster->rarity, {}) : QString();
}

void PlayerCardController::InitializeBoardOverall(const Player& player, PlayerPositions position)
{
    playerPosition = position;
    playerOverall = PlayerOverall::Overall(player.MainPosition(), position, player.Overall());
    const auto full = static_cast<float>(player.Overall());
    const float kept = InverseLerp(AlarmingShare * full, full, static_cast<float>(playerOverall));
    overallColor = QColor::fromRgbF(1, kept, kept);
}

void PlayerCardController::SetMaxOverall(const Player& player)
{
    playerOverall = player.max_overall + player.BoostersOverall() + player.SkillsOverall();
}

QColor RedToGreen(int value, int worst, int best)
{
    const float share = InverseLerp(static_cast<float>(worst), static_cast<float>(best), static_cast<float>(value));
    return QColor::fromRgbF(1 - share, share, 0);
}
