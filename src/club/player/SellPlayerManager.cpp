/*
 * Asks the user to confirm the sale of a card, then sells it. The sell event fills the panel with
 * the card, its price and the question. Accepting builds the request from the squad that would
 * remain, which also serves as the check that the card may go. The account's squad changes only
 * after the server has answered with a wallet.
 */
#include "club/player/SellPlayerManager.h"

#include "club/player/PlayerDetailsManager.h"
#include "club/squad/ServerSquadHelper.h"
#include "club/squad/SquadHandler.h"
#include "club/squad/SquadPrices.h"
#include "club/squad/SquadRules.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_Squad.h"
#include "engine/text/Markup.h"
#include "net/requests/Requests.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

// %1 takes the card's name and %2 the price; the text is rich text, so whatever is put in must not
// bring tags of its own.
constexpr auto Offer =
    "با فروش <color=green>%1</color>، <color=#20A8FF>%2</color> سکه به حساب باشگاه اضافه می‌شود. \n"
    " آیا از فروش این بازیکن مطمئنی؟";

/// The request that sells the card; nothing, after a toast, when it may not be sold.
std::optional<QString> SalePayload(std::int64_t uid)
{
    const Squad& squad = DataManager::data->squad;
    const PlayerPtr player = SquadRules::Find(squad, uid);
    // Tried on a copy, so a refused sale leaves the account's squad as it was.
    const auto remaining = ServerSquadHelper::Remove(squad, uid);
    // The squad's size is checked first, so its message wins over the others. After that, an empty
    // result means an unknown uid when `player` is null, and otherwise a starter without a
    // replacement. In the last branch the removal has succeeded, so `player` is not null.
    if (squad.IsLowPlayer())
        LocalNotificationManager::Ins().Error(SquadRules::LowSquadMessage);
    else if (!remaining)
        LocalNotificationManager::Ins().Error(player ? SquadRules::DuplicateMessage : SquadRules::NotOwnedMessage);
    else
        return Json::Write(std::tuple{*remaining, player->id, player->Overall(), player->cardType});
    return std::nullopt;
}

} // namespace

SellPlayerManager::SellPlayerManager()
{
    Listen(PlayerDetailsManager::OnTryToSellPlayer, &SellPlayerManager::Initialize);
}

void SellPlayerManager::Initialize(PlayerPtr player)
{
    const int price = SquadPrices::Sale(player->Overall(), player->cardType);
    view.playerCardController = PlayerCardController::Of(*player, {.showSituations = true});
    // Both values go in through one `arg` call: with two chained calls, a name containing %2 would
    // itself be filled with the price.
    view.description = QString(Offer).arg(Markup::Escape(player->name_fa), QString::number(price));
    view.panel = true;
}

Task<> SellPlayerManager::Accept()
{
    // Copied before the wait, since the panel may hold another card by the time the server
    // answers.
    const std::int64_t uid = view.playerCardController.uid;
    const std::optional<QString> payload = SalePayload(uid);
    if (!payload)
        co_return;
    const auto wallet = co_await RequestToSellPlayersV2::RequestRes(*payload);
    if (!wallet)
        co_return;

    DataManager_Resources::Sync(*wallet);
    Close();
    // Repeats on the real squad the removal that was worked out on the copy, and must come before
    // the save for the save to include it.
    SquadHandler::Remove(uid);
    co_await DataManager_Squad::SaveAndCall();
    OnCloseDetailPanel.Raise(false);
}
