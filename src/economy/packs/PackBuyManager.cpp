/*
 * Takes an opening from the tap to the reveal. BuyPack checks room, stock and gems and then asks
 * for confirmation; confirming runs OpenIfAffordable, which checks the gems or the free chance and
 * passes on to Open, while an opening for videos goes to Open directly. Open sends the order,
 * replaces the local squad with the server's, records the used chances and raises the events that
 * the screens listen to. Squad and progress stay as they are until the server has answered.
 */
#include "economy/packs/PackBuyManager.h"

#include "core/data/DataManager.h"
#include "core/data/DataManager_Pack.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_Squad.h"
#include "core/data/DataManager_UserGameplayData.h"
#include "economy/packs/PackCatalogue.h"
#include "economy/packs/PackImageHolder.h"
#include "engine/base/Lists.h"
#include "engine/text/Markup.h"
#include "events/campaign/DataManager_Campaign.h"
#include "net/requests/Requests.h"
#include "shell/analytics/AnalyticsLogger.h"
#include "shell/notices/ConfirmPaymentManager.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

// Hands the condition back, so that checks chained with && stop at the first failure and show one
// toast.
bool Check(bool condition, const QString& toast)
{
    if (!condition)
        LocalNotificationManager::Ins().Error(toast);
    return condition;
}

bool CheckRoomFor(PackPriceType priceType)
{
    const Squad& squad = DataManager::data->squad;
    // With 50 places and 42 players, 8 are left: enough for one player, too few for ten.
    return DataManager_Squad::CheckRoom() && Check(squad.maxPlayer - Count(squad.players) >= Pack::Amount(priceType),
                                                   "ظرفیت خالی ترکیب شما از 10 نفر کمتر است.");
}

std::vector<PlayerPtr> ApplyReply(const SquadReply& reply)
{
    DataManager::data->squad = Squad::FromServer(reply.squad);
    DataManager_Squad::Call();
    if (reply.res)
        DataManager_Resources::Sync(*reply.res);
    return Map(reply.players, Player::FromServer);
}

// `isFree` comes separately because Open may have turned a free chance into a ten-player opening,
// which must still cost the chance.
void UseUp(const Pack& pack, bool isFree, const std::vector<PlayerPtr>& opened)
{
    if (pack.quantity.isLimited)
        DataManager_Pack::Purchase(pack.id);
    if (isFree)
        DataManager_Pack::FreePurchase(pack.id);
    if (!pack.canDuplicate)
        DataManager_Pack::SetPackPurchased(pack.id, opened);
    // Raised last, because listeners read the counts that the calls above have changed.
    PackBuyManager::OnProgressChanged.Raise();
}

void Reveal(const Pack& pack, PackPriceType priceType, const std::vector<PlayerPtr>& opened)
{
    if (opened.empty())
        return;
    if (priceType == PackPriceType::X10)
        PackBuyManager::OnOpenPackX10.Raise(opened, PackImageHolder::GetWrapper(pack));
    else
        PackBuyManager::OnOpenPack.Raise(*opened.front(), PackImageHolder::GetWrapper(pack));
}

// Takes the pack by value, since the screen's list may be rebuilt while this waits for the server.
Task<> Open(Pack pack, PackPriceType priceType)
{
    const bool isFree = priceType == PackPriceType::Free;
    if (isFree && pack.IsFreeChanceTenfold())
        priceType = PackPriceType::X10;
    // Checked again because the squad may have changed since BuyPack, and because a tenfold free
    // chance passed there as one player.
    if (!CheckRoomFor(priceType))
        co_return;
    const auto reply = co_await RequestToBuyPackV2::RequestSquad(Json::Write(pack.Order(priceType)));
    if (!reply)
        co_return;

    const std::vector<PlayerPtr> opened = ApplyReply(*reply);
    const QString word = priceType == PackPriceType::watchAd ? "Watch_Ad" : EnumName(priceType);
    for (const PlayerPtr& player : opened)
        AnalyticsLogger::OpenPack(pack.id, player->cardType, word);
    co_await DataManager_UserGameplayData::RequestToUpdateTaskServerData("pack_open", Pack::Amount(priceType));
    UseUp(pack, isFree, opened);
    Reveal(pack, priceType, opened);
    ConfirmPaymentManager::Ins().Deactive();
    co_await DataManager_Campaign::UpdateCondition(CampaignConditionType::OpenPack, Pack::Amount(priceType));
}

Task<> OpenIfAffordable(Pack pack, PackPriceType priceType)
{
    // Runs on confirmation, perhaps long after BuyPack looked, so the balance is tested anew.
    const bool isAffordable =
        priceType == PackPriceType::Free
            ? Check(DataManager_Pack::CheckFreePurchase(pack.id), "شانس رایگان به اتمام رسیده است")
            : DataManager_Resources::CheckingGemLocal(pack.GetPackPriceInt(priceType));
    if (isAffordable)
        co_await Open(pack, priceType);
}

} // namespace

bool PackBuyManager::CheckStock(const Pack& pack)
{
    const bool hasOpenings = !pack.quantity.isLimited || DataManager_Pack::CheckItemLeft(pack.id);
    return Check(hasOpenings, "شانس باز کردن این پک به اتمام رسیده است") &&
           Check(!PackCatalogue::IsSoldOut(pack),
                 "تمامی بازیکنان این پک را دریافت کرده‌اید");
}

Task<> PackBuyManager::BuyPack(Pack pack, PackPriceType priceType)
{
    if (!CheckRoomFor(priceType) || !CheckStock(pack))
        co_return;
    if (priceType == PackPriceType::watchAd) {
        co_await Open(pack, priceType);
        co_return;
    }
    const int price = pack.GetPackPriceInt(priceType);
    if (!DataManager_Resources::CheckingGemLocal(price))
        co_return;
    // The name is escaped as the text carries tags. Giving both arguments to one arg call keeps a
    // "%2" within the name from being replaced by the price.
    const QString desc =
        price == 0 ? QString("آیا از باز کردن رایگان <b>%1</b> مطمئن هستید؟").arg(Markup::Escape(pack.cardName))
                   : QString("آیا از باز کردن <b>%1</b> به قیمت <b>%2</b> کوین مطئن هستید؟")
                         .arg(Markup::Escape(pack.cardName), QString::number(price));
    ConfirmPaymentManager::Ins().Ask(desc, price, ResourceType::Gem,
                                     std::bind_front(OpenIfAffordable, pack, priceType));
}
