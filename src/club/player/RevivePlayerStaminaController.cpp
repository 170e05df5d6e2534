/*
 * Sells a stamina refill for the one card that the details screen shows. The show event sets the
 * uid, the price and whether the button appears; pressing the button spends the coins. The card is
 * filled only after the server returns a wallet, and saving, syncing and progress reports follow
 * in that order.
 */
#include "club/player/RevivePlayerStaminaController.h"

#include "club/player/PlayerDetailsManager.h"
#include "club/squad/SquadHandler.h"
#include "club/squad/SquadPrices.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_Squad.h"
#include "core/data/DataManager_UserGameplayData.h"
#include "events/campaign/DataManager_Campaign.h"
#include "net/records/JobRequest.h"
#include "net/requests/Requests.h"

namespace {

/// The refill is offered below this stamina.
constexpr int RestedStamina = 75;

} // namespace

RevivePlayerStaminaController::RevivePlayerStaminaController()
{
    Listen(PlayerDetailsManager::OnShowPlayer, &RevivePlayerStaminaController::Initialize);
}

void RevivePlayerStaminaController::Initialize(PlayerPtr player, bool isPlayer)
{
    _uid = player->uid;
    // Another club's card gets no offer however tired it is. For an owned card, 74 shows the
    // button and 75 does not.
    view.increaceStaminaButton = isPlayer && player->stamina < RestedStamina;
    view.priceTxt = SquadPrices::Refill(player->stamina);
}

Task<> RevivePlayerStaminaController::IncreaceStamina()
{
    if (!view.increaceStaminaButton || !DataManager_Resources::CheckingCoin(view.priceTxt))
        co_return;
    // Price and uid are fixed here, because showing another card during the request overwrites
    // both members.
    const JobRequest job{view.priceTxt, "", _uid};
    const auto wallet = co_await RequestToIncreacePlayersStamina::RequestRes(Json::Write(job));
    if (!wallet)
        co_return;

    // Looks up the uid that was paid for, not the one now on show; a card that has left the squad
    // meanwhile is skipped.
    if (const PlayerPtr player = SquadHandler::Find(job.value))
        player->stamina = Player::MaxStamina;
    co_await DataManager_Squad::SaveAndCall();
    DataManager_Resources::Sync(*wallet);
    co_await DataManager_UserGameplayData::RequestToUpdateTaskServerData("player_stamina_revive", 1);
    co_await DataManager_Campaign::UpdateCondition(CampaignConditionType::UseEnergyDrink, 1);
}
