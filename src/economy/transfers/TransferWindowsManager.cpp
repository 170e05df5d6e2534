/*
 * Lists the players on offer with their prices and buys one after a confirmation. Initialize
 * rebuilds the whole list when the data is ready, when the page is shown and after a purchase, and
 * marks the players already in the squad. Buy makes the local checks, and Purchase sends the
 * request and brings the squad, the wallet and the list up to date.
 */
#include "economy/transfers/TransferWindowsManager.h"

#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_Squad.h"
#include "core/players/PlayersHolder.h"
#include "economy/shop/ShopRules.h"
#include "engine/base/Lists.h"
#include "net/requests/Requests.h"
#include "shell/navigation/CanvasManager.h"
#include "shell/notices/ConfirmPaymentManager.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

TransferWindowsOffer Setup(const Player& player, int price)
{
    // Ownership is judged by the player's id against the present squad, so the mark is only as
    // fresh as the last Initialize.
    return {.id = player.id,
            .playerCards = PlayerCardController::Of(player, {.showSituations = true}),
            .playerName = player.name_fa,
            .price = price,
            .maxOverall = QString("حداکثر قدرت: <color=yellow><size=36>%1").arg(player.max_overall),
            .purchasedPanel = FindBy(DataManager::data->squad.players, &Player::id, player.id) != nullptr};
}

} // namespace

TransferWindowsManager::TransferWindowsManager()
{
    Listen(DataManager::OnDataReady, &TransferWindowsManager::Initialize);
    // An offered player may have been sold, or drawn from a pack, since the last visit.
    Listen(CanvasManager::OnCanvasShown, [this](CanvasType type) {
        if (type == CanvasType::TransferWindows)
            Initialize();
    });
}

void TransferWindowsManager::Initialize()
{
    view.offers.clear();
    for (const PlayerRecord& player : PlayersHolder::GetTransferWindowsPlayers()) {
        // A player without a price is left out, so positions in the view need not match those in
        // the source list.
        if (const auto price = ShopRules::TransferPrice(*player))
            view.offers.push_back(Setup(*player, *price));
    }
}

void TransferWindowsManager::Buy(int index)
{
    if (!HasIndex(view.offers, index))
        return;
    const TransferWindowsOffer& offer = view.offers[index];
    // The checks stop at the first that fails: already owned, then room in the squad, then coins.
    if (offer.purchasedPanel || !DataManager_Squad::CheckRoom() || !DataManager_Resources::CheckingCoin(offer.price))
        return;
    // The callback keeps the player's record and not the `offer` reference, which would dangle
    // once Initialize clears the list.
    ConfirmPaymentManager::Ins().Ask("آیا از خرید این بازیکن مطمئن هستید؟", offer.price, ResourceType::Coin,
                                     [this, player = PlayersHolder::FindById(offer.id)] { return Purchase(player); });
}

Task<> TransferWindowsManager::Purchase(PlayerRecord player)
{
    using Reply = std::pair<ResourceCollection, QString>;
    // The strength travels as text, the same form in which TransferPrice looks up the price.
    const std::pair payload{player->id, QString::number(player->max_overall)};
    const auto reply = co_await RequestToBuyPlayerFromTransferWindows::RequestAs<Reply>(Json::Write(payload));
    if (!reply)
        co_return;
    bool hasUid = false;
    // The second half of the reply is text that holds the new player's uid on success: "1042"
    // gives 1042. Empty or other text that is not a number leaves hasUid false and leads to the
    // error message.
    const std::int64_t uid = reply->second.toLongLong(&hasUid);
    if (hasUid) {
        DataManager_Squad::AddPlayer(*player, uid);
        DataManager_Resources::Sync(reply->first);
        // Runs after the squad has been updated, because it reads the squad to mark the offers.
        Initialize();
    } else {
        LocalNotificationManager::Ins().Error("مشکلی بوجود آمده است، لطفا دوباره تلاش کنید.");
    }
    ConfirmPaymentManager::Ins().Deactive();
}
