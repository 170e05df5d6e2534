/*
 * Exchanges training tokens for experience on an owned card. The tokens, the ownership and the
 * level are checked before anything is sent. Once the server has answered with a wallet, the card
 * gains the experience and every level's worth is reported to tasks and the campaign. The wallet
 * goes back to the caller, who has to sync it.
 */
#include "club/player/UpgradePlayerController.h"

#include "club/squad/SquadHandler.h"
#include "club/squad/SquadRules.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_UserGameplayData.h"
#include "events/campaign/DataManager_Campaign.h"
#include "net/records/JobRequest.h"
#include "net/requests/Requests.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

/// Each level's worth of experience counts for tasks and campaigns, even what is left over at the top level.
Task<> AddPaidExperience(PlayerPtr player, int amount)
{
    const int needed = player->NeededXp();
    // Counted before the upgrade, which may change the card's experience and level. With 60 points
    // held, 200 bought and 100 needed, 260 / 100 gives 2 levels. The test for a positive need
    // prevents a division by zero.
    const int levels = needed > 0 ? (player->xp + amount) / needed : 0;
    player->UpgradePlayer(amount);
    for (int level = 0; level < levels; ++level) {
        co_await DataManager_UserGameplayData::RequestToUpdateTaskServerData("player_upgrade", 1);
        co_await DataManager_Campaign::UpdateCondition(CampaignConditionType::UpgradePlayer, 1);
    }
}

} // namespace

Task<std::optional<ResourceCollection>> UpgradePlayerController::BuyExperience(std::int64_t uid, int totalXP)
{
    if (!DataManager_Resources::CheckingTToken(totalXP))
        co_return std::nullopt;
    const PlayerPtr player = SquadHandler::Find(uid);
    // The message depends on which half of the condition held: a null player is not owned, and any
    // other is at the top level.
    if (!player || player->level >= Player::MaxLevel) {
        LocalNotificationManager::Ins().Error(player ? SquadRules::MaxLevelMessage : SquadRules::NotOwnedMessage);
        co_return std::nullopt;
    }

    const JobRequest job{totalXP, "", std::tuple{uid, totalXP, EnumName(player->Rarity())}};
    const auto wallet = co_await RequestToUpgradePlayersV2::RequestRes(Json::Write(job));
    // The card is looked up again because the squad may have changed during the wait. If it is
    // gone the experience is dropped, but the wallet is still returned, as the payment has been
    // made.
    if (const PlayerPtr current = SquadHandler::Find(uid); wallet && current)
        co_await AddPaidExperience(current, totalXP);
    co_return wallet;
}
