/*
 * Translates a footballer into the plain values that a card displays. Of fills the common part
 * first, then lets the kit and the chosen options overwrite or add to it. Board and bench overalls
 * are set afterwards by the screens that need them, and replace the overall that Of has set.
 */
#include "club/player/PlayerCardController.h"

#include "club/squad/SquadHandler.h"
#include "core/data/DataManager.h"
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
        .boosterIcons = Map(player.boosters, GetBoosterSprite),
        .purchasedPanel = options.isPurchased,
    };
    // Runs after the card is filled, because for a card of the squad it replaces the crest set
    // above.
    card.WearUsersKit(player);
    if (options.hasStaminaController)
        card.StaminaController(player);
    if (options.showSituations)
        card.Situation(player);
    if (options.showMaxOverall)
        card.SetMaxOverall(player);
    return card;
}

void PlayerCardController::WearUsersKit(const Player& player)
{
    // A card of the squad plays for the user; the same footballer elsewhere, as an offer or an opponent, does not.
    const PlayerPtr owned = SquadHandler::Find(player.uid);
    // The uid finds the squad's card and the id confirms that it is the same one. Without a match
    // the kit stays empty and the crest remains that of his own club.
    if (!owned || owned->id != player.id)
        return;
    const Team& club = DataManager::data->team;
    const bool isKeeper = player.role == "Goalkeeper";
    // The portraits of exclusive and icon cards wear gilded trim.
    const bool isGilded = !player.exclusiveIcon.isEmpty() || player.Rarity() == PlayerType::Icons;
    // The suffixes add up in this order, so a gilded goalkeeper's key ends in "-keeper-gilded".
    // The picture files must be named alike.
    const QString key = "kits/" + club.teamUniqId + (isKeeper ? "-keeper" : "") + (isGilded ? "-gilded" : "");
    kit = Pictures::OrDefault(key, {});
    originalTeam = club.GetLogo();
}

QString PlayerCardController::GetBoosterSprite(const QString& boosterId)
{
    const BoosterDto* booster = BoosterManager::Find(boosterId);
    // An id that is not found gives an empty key, so the list keeps one entry for each slot and
    // the positions still match.
    return booster ? Pictures::OrDefault("cards/booster-" + booster->rarity, {}) : QString();
}

int PlayerCardController::GetPlayerOnBardOverall(const Player& player, PlayerPositions position)
{
    return PlayerOverall::Overall(player.MainPosition(), position, player.Overall());
}

void PlayerCardController::InitializeBoardOverall(const Player& player, PlayerPositions position)
{
    playerPosition = position;
    // Computed from the player and not from the card's present number, so repeated moves on the
    // board do not add up their losses.
    playerOverall = GetPlayerOnBardOverall(player, position);
    const auto full = static_cast<float>(player.Overall());
    // With a full overall of 80 the alarm lies at 56. A position that leaves 68 is halfway, so
    // kept is 0.5 and the text is half red; 80 gives 1, which is white.
    const float kept = InverseLerp(AlarmingShare * full, full, static_cast<float>(playerOverall));
    overallColor = QColor::fromRgbF(1, kept, kept);
}

void PlayerCardController::SetMaxOverall(const Player& player)
{
    // Boosters and skills are added on top of the highest own overall. Only the number changes,
    // not its colour.
    playerOverall = player.max_overall + player.BoostersOverall() + player.SkillsOverall();
}

void PlayerCardController::StaminaController(const Player& player)
{
    hasStaminaController = true;
    // The cast keeps the division from dropping its fraction, which would leave the bar empty
    // until stamina is full.
    staminaFill = static_cast<float>(player.stamina) / Player::MaxStamina;
    // The scale starts at 1, so a stamina of 0 and one of 1 are equally red.
    staminaColor = RedToGreen(player.stamina, 1, Player::MaxStamina);
}

void PlayerCardController::Situation(const Player& player)
{
    injury = player.injury;
    redCard = player.redCard;
    yellowCard = player.yellowCard;
}

QColor RedToGreen(int value, int worst, int best)
{
    // On a scale from 50 to 95, a value of 59 gives a share of 0.2, hence 0.8 red and 0.2 green.
    const float share = InverseLerp(static_cast<float>(worst), static_cast<float>(best), static_cast<float>(value));
    return QColor::fromRgbF(1 - share, share, 0);
}
