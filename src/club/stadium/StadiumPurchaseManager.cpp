/*
 * Runs the sale of a stadium from the buy panel to the updated account. Initialize fills the panel
 * for the clicked stadium, TyryToPurchase asks for confirmation, and Purchase sends the request.
 * Local data changes after the server has returned a wallet.
 */
#include "club/stadium/StadiumPurchaseManager.h"

#include "core/data/DataManager_Facility.h"
#include "core/data/DataManager_Resources.h"
#include "engine/text/Markup.h"
#include "net/records/AccountRecords.h"
#include "net/requests/Requests.h"
#include "shell/notices/ConfirmPaymentManager.h"
#include "shell/notices/LocalNotificationManager.h"

StadiumPurchaseManager::StadiumPurchaseManager()
{
    Listen(StadiumManager::OnStadiumNotPurchased, &StadiumPurchaseManager::Initialize);
    Listen(StadiumManager::OnStadiumPurchased, [this] { view.buyPanel = false; });
}

void StadiumPurchaseManager::TyryToPurchase()
{
    if (!view.buyPanel || !DataManager_Resources::CheckingCoin(_entry.price))
        return;
    // The callback holds its own copy of the entry, so the stadium named in the question is the
    // one bought, even if _entry changes while the question is open. The name is escaped because
    // it becomes part of a text with markup.
    ConfirmPaymentManager::Ins().Ask("آیا مایل به خریداری ورزشگاه " + Markup::Escape(_entry.name) + " هستی؟",
                                     _entry.price, ResourceType::Coin,
                                     [this, entry = _entry] { return Purchase(entry); });
}

void StadiumPurchaseManager::Initialize(const StadiumDataModel& entry)
{
    _entry = entry;
    view.buyPanel = true;
    view.stadiumItem = StadiumManagerItem::Of(entry);
    view.stats = Map(EnumValues<StadiumMenuType>(),
                     [&](StadiumMenuType menuType) { return StadiumStatsItem::Best(menuType, entry); });
}

// Takes the entry by value: a reference could dangle once the coroutine is suspended for the
// request.
Task<> StadiumPurchaseManager::Purchase(StadiumDataModel entry)
{
    const JobRequest job{entry.price, "", StadiumCollectionItem{.id = entry.id}};
    const auto wallet = co_await RequestToBuyStadium::RequestRes(Json::Write(job));
    // Without a wallet nothing is recorded, and the panel stays open.
    if (!wallet)
        co_return;
    view.buyPanel = false;
    LocalNotificationManager::Ins().Success("ورزشگاه " + entry.name + " با موفقیت خریداری شد");
    // Must come before OnPurchaseStadium, since StadiumDetailManager::Initialize looks for the
    // owned record and returns when there is none.
    DataManager_Facility::BuyStadium(entry.id);
    DataManager_Resources::Sync(*wallet);
    OnPurchaseStadium.Raise(entry);
    ConfirmPaymentManager::Ins().Deactive();
}
