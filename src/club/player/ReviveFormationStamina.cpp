/*
 * Offers to refill the starters' stamina for coins and carries out the purchase. Each squad event
 * recomputes whether the offer shows. Accepting it prices the refill, checks the coins and gives
 * the confirmation panel a coroutine to run. That coroutine touches the squad only once the server
 * has answered with a wallet; then it saves, syncs the coins and reports to tasks and the
 * campaign.
 */
#include "club/player/ReviveFormationStamina.h"

#include "club/gameplan/GamePlanSquadManager.h"
#include "club/squad/SquadPrices.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_Squad.h"
#include "core/data/DataManager_UserGameplayData.h"
#include "events/campaign/DataManager_Campaign.h"
#include "net/requests/Requests.h"
#include "shell/notices/ConfirmPaymentManager.h"

namespace {

/// The refill is offered when the eleven together lack more stamina than this.
constexpr int BearableTiredness = 150;

} // namespace

ReviveFormationStamina::ReviveFormationStamina()
{
    Listen(GamePlanSquadManager::OnReciveSquad, &ReviveFormationStamina::CalculateSquadStamina);
}

void ReviveFormationStamina::CalculateSquadStamina()
{
    const std::vector<PlayerPtr> starters = DataManager::data->squad.OnBoardPlayers();
    // The total decides, not the most tired starter: with eleven starters of 100 points at most,
    // 86 each lacks 154 and shows the offer, while 87 each lacks 143 and hides it.
    view.energyPanel = Count(starters) * Player::MaxStamina - Sum(starters, &Player::stamina) > BearableTiredness;
}

void ReviveFormationStamina::IncreaceAll()
{
    // Summed from the stamina at this moment; the same amount is checked against the coins and put
    // to the user.
    const int amount = SquadPrices::RefillStarters(DataManager::data->squad);
    if (DataManager_Resources::CheckingCoin(amount)) {
        ConfirmPaymentManager::Ins().Ask("افزایش انرژی تمام بازیکن‌های ترکیب اصلی",
                                         amount, ResourceType::Coin, [this] { return IncreaceStamina(); });
    }
}

Task<> ReviveFormationStamina::IncreaceStamina()
{
    const auto wallet = co_await RequestToIncreaceFormationPlayersStamina::RequestRes("");
    if (!wallet)
        co_return;

    // Read after the wait, so the refill goes to whoever starts when the answer arrives.
    const std::vector<PlayerPtr> starters = DataManager::data->squad.OnBoardPlayers();
    for (const PlayerPtr& player : starters)
        player->stamina = Player::MaxStamina;
    co_await DataManager_Squad::SaveAndCall();
    DataManager_Resources::Sync(*wallet);
    co_await DataManager_UserGameplayData::RequestToUpdateTaskServerData("player_stamina_revive", Count(starters));
    ConfirmPaymentManager::Ins().Deactive();
    co_await DataManager_Campaign::UpdateCondition(CampaignConditionType::UseEnergyDrink, Count(starters));
}
