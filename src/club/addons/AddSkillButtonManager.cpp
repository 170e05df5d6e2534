/*
 * Sells a skill slot: AddSlot finds the price and asks, and BuySlot, bound as the callback, sends
 * the request and appends the slot to the card.
 */
#include "club/addons/AddSkillButtonManager.h"

#include "club/addons/AddOn.h"
#include "club/squad/SquadHandler.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_Squad.h"
#include "net/requests/Requests.h"
#include "shell/notices/ConfirmPaymentManager.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

Task<> BuySlot(std::int64_t uid, std::vector<QString> skills)
{
    const auto wallet = co_await RequestToAddSkillSlotV2::RequestRes(Json::Write(std::pair{uid, skills}));
    if (!wallet)
        co_return;
    if (const PlayerPtr player = SquadHandler::Find(uid)) {
        // An empty id stands for an open slot, which PlayerAddOnList shows as a row to fill.
        player->skills.emplace_back("");
        DataManager_Squad::Call();
    }
    // The gems are spent even if the card left the squad while the request ran.
    DataManager_Resources::Sync(*wallet);
    ConfirmPaymentManager::Ins().Deactive();
}

} // namespace

void AddSkillButtonManager::AddSlot() const
{
    if (!_currentPlayer)
        return;
    // The price depends on the slots the card has now; no price means that no further slot is for
    // sale, so the message replaces the question.
    const std::optional<int> price = SkillSlotPrice(_currentPlayer->SkillSlot());
    if (!price)
        LocalNotificationManager::Ins().Error(NoSkillSlotMessage);
    else if (DataManager_Resources::CheckingGemLocal(*price))
        ConfirmPaymentManager::Ins().Ask("آیا مایل به خرید جایگاه(اسلات) اسکیل هستید؟", *price, ResourceType::Gem,
                                         std::bind_front(BuySlot, _currentPlayer->uid, _currentPlayer->skills));
}
