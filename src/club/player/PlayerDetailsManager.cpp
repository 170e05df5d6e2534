/*
 * Shows one footballer's details and keeps them current while the panel is open. A tapped card, a
 * new squad and a paid upgrade all end in OnRecivePlayer, which rebuilds the view from the player
 * it is given. Upgrading and selling are open only to the user's own cards, and selling is merely
 * announced here for others to handle.
 */
#include "club/player/PlayerDetailsManager.h"

#include "club/player/PlayerCardOpenDetails.h"
#include "club/player/SellPlayerManager.h"
#include "club/player/StatGrowth.h"
#include "club/player/StatsViewer.h"
#include "club/player/UpgradePlayerController.h"
#include "club/squad/SquadHandler.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "core/util/CountryFlagHolder.h"
#include "engine/reflect/EnumParser.h"
#include "shell/audio/SoundManager.h"

namespace {

// The ends of the colour scale for ratings: pure red up to the first, pure green from the second.
constexpr int PoorRating = 50;
constexpr int GreatRating = 95;

/// The limit comes first, as the text is laid out from the right.
QString OutOf(int value, int limit)
{
    return QString("<color=grey>%1 / </color>%2").arg(limit).arg(value);
}

} // namespace

PlayerOverallItem PlayerOverallItem::Of(const QString& title, int baseOv, int upgradedOv)
{
    return {title, baseOv, upgradedOv, RedToGreen(baseOv, PoorRating, GreatRating),
            RedToGreen(upgradedOv, PoorRating, GreatRating)};
}

PlayerDetailsManager::PlayerDetailsManager()
{
    Listen(PlayerCardOpenDetails::OnOpenPlayerDetail, &PlayerDetailsManager::OnRecivePlayer);
    Listen(SellPlayerManager::OnCloseDetailPanel, &PlayerDetailsManager::ActivePanel);
    Listen(DataManager::OnReciveSquad, &PlayerDetailsManager::FollowSquad);
}

void PlayerDetailsManager::OnRecivePlayer(PlayerPtr playerData, bool isPlayer)
{
    _playerData = playerData;
    // Set before InitializeCard, which shows stamina only for the user's own card.
    view.isPlayer = isPlayer;
    Stats(*playerData);
    InitializeCard(*playerData);
    Details(*playerData);
    Level(*playerData);
    OnShowPlayer.Raise(playerData, isPlayer);
    // Comes last, so that the panel opens with everything filled in.
    ActivePanel(true);
}

Task<> PlayerDetailsManager::UpgradePlayer(int totalXp)
{
    if (!view.isPlayer)
        co_return;
    // Kept across the wait, since another card may have been opened by the time the reply arrives.
    const std::int64_t uid = _playerData->uid;
    const auto wallet = co_await UpgradePlayerController::BuyExperience(uid, totalXp);
    if (!wallet)
        co_return;
    // Shows the upgraded card before OnUpdatePlayer is raised. If the panel was closed during the
    // wait, this does nothing, but the event, the sound and the wallet still follow.
    FollowSquad();
    OnUpdatePlayer.Raise();
    SoundManager::Ins().Upgrade();
    DataManager_Resources::Sync(*wallet);
}

void PlayerDetailsManager::TryToSellPlayer()
{
    if (view.isPlayer)
        OnTryToSellPlayer.Raise(_playerData);
}

void PlayerDetailsManager::Stats(const Player& player)
{
    const PlayerStats shown = StatGrowth::ShownStats(player);
    // The same view is filled again on each refresh, so without this the rows would pile up.
    view.overalls.clear();
    for (const PlayerOverallType stat : EnumValues<PlayerOverallType>()) {
        // A stat without a base value gets no row. Where there is one, the shown stats must hold a
        // value too, as it is dereferenced unchecked.
        if (const std::optional<int>& base = player.overall_details[stat])
            view.overalls.push_back(PlayerOverallItem::Of(StatsViewer::GetStatsName(stat), *base, *shown[stat]));
    }
    view.currentOverall = PlayerOverallItem::Of("قدرت", player.overall, player.Overall());
    view.radar.SetStats(shown, player.MainPosition() == PlayerPositions::GK);
}

void PlayerDetailsManager::InitializeCard(const Player& player)
{
    view.currentPlayerCard =
        PlayerCardController::Of(player, {.hasStaminaController = view.isPlayer, .showSituations = true});
}

void PlayerDetailsManager::Details(const Player& player)
{
    // A card is built only for its number, so that the highest overall is reckoned in one place.
    view.playerMaxOverall = PlayerCardController::Of(player, {.showMaxOverall = true}).playerOverall;
    view.nationalityFlag = CountryFlagHolder::GetFlag(player.nationality);
    view.cardType = player.CardType();
    view.cardTypeColor = player.CardTypeColor();
    view.totalMatch = player.totalMatch;
    view.totalgoal = player.totalGoal;
    view.totalAssist = player.totalAssist;
}

void PlayerDetailsManager::Level(const Player& player)
{
    view.canUpgrade = player.level < Player::MaxLevel;
    view.currentLevel = OutOf(player.level, Player::MaxLevel);
    // At the highest level the needed experience stands on both sides, so a need of 500 reads as
    // 500 of 500, in keeping with the full bar below.
    view.currentXp = OutOf(view.canUpgrade ? player.xp : player.NeededXp(), player.NeededXp());
    view.overallFill = view.canUpgrade ? player.OverallProggression() : 1;
}

/// Redraws from the squad's own card, since a reply may have replaced the one that was tapped.
void PlayerDetailsManager::FollowSquad()
{
    // A closed panel must not be opened by a squad update, which OnRecivePlayer would do, and a
    // stranger's card has no counterpart in the squad.
    if (!view.panel || !view.isPlayer)
        return;
    // If the card has left the squad, the panel keeps showing its last state.
    if (const PlayerPtr current = SquadHandler::Find(_playerData->uid))
        OnRecivePlayer(current, true);
}
