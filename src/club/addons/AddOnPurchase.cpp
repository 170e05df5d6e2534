#include "club/addons/AddOnPurchase.h"

#include "club/addons/AddOnSuccessPanel.h"
#include "club/squad/SquadHandler.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_Squad.h"
#include "net/requests/Requests.h"
#include "shell/notices/ConfirmPaymentManager.h"

namespace {

Task<> Send(AddOnPurchase purchase)
{
    using Reply = std::tuple<ResourceCollection, std::vector<QString>, QString>;
    // Each of the requests that fill a slot pays for it in tokens.
    const auto reply = co_await Adapters::RequestAs<Reply>(RequestKind::AddsOrSpends, purchase.uri, purchase.payload);
    if (!reply)
        co_return;

    const auto& [wallet, list, id] = *reply;
    const AddOnKind& kind = AddOnKind::Of(purchase.type);
    const PlayerPtr player = SquadHandler::Find(purchase.uid);
    if (player) {
        (*player).*kind.list = list;
        DataManager_Squad::Call();
    }
    // The tokens are spent even if the card left the squad while the request ran.
    DataManager_Resources::Sync(wallet);
    ConfirmPaymentManager::Ins().Deactive();
    if (!player)
        co_return;

    if (const std::optional<AddOn> bought = kind.Find(id)) {
        AddOnSuccessPanel::Ins().SuccessPanel(kind, *bought);
        StatsViewer::Ins().Initialize(player, kind.type, bought->stats, kind.TitleOf(*bought), false, true,
                                      purchase.slotId, bought->target_positions);
    }
}

} // namespace

void AddOnPurchase::Confirm(const QString& question, int price, ResourceType token) const
{
    ConfirmPaymentManager::Ins().Ask(question, price, token, std::bind_front(Send, *this));
}
