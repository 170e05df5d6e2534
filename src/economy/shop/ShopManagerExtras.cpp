/*
 * Shows how many squad upgrades have been bought and what the next one costs, and sells it. Buy
 * only checks and asks; Purchase, run from the confirmation, sends the request and writes the
 * reply into the shared squad data. Initialize then derives the whole view from that data again,
 * so the view is never adjusted by itself.
 */
#include "economy/shop/ShopManagerExtras.h"

#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_Squad.h"
#include "economy/shop/ShopRules.h"
#include "engine/base/Maths.h"
#include "net/requests/Requests.h"
#include "shell/analytics/StarterAnalyticsLogger.h"
#include "shell/notices/ConfirmPaymentManager.h"
#include "shell/notices/LocalNotificationManager.h"

ShopManagerExtras::ShopManagerExtras()
{
    Listen(DataManager::OnDataReady, &ShopManagerExtras::Initialize);
}

void ShopManagerExtras::Initialize()
{
    const Squad& squad = DataManager::data->squad;
    const int made = squad.incFormTotalPurchase;
    const int allowed = GameValues::Get().incFormTotalPurchase;
    view.incFormPerPurchase = QString("+%1").arg(GameValues::Get().incFormPerPurchase);
    view.incFormTotalPurchase =
        QString("تعداد خریداری شده:  <size=36><color=grey>%1 /</color>  %2").arg(allowed).arg(made);
    // The count of purchases made doubles as the index of the next price, so the first purchase
    // uses price 0.
    view.incFormPrice = ShopRules::SquadPlacesPrice(made);
    // With 3 purchases made of 12 allowed, the bar stands at 0.25.
    view.progress = InverseLerp(0, static_cast<float>(allowed), static_cast<float>(made));
    view.maxPlayer = squad.maxPlayer;
}

void ShopManagerExtras::Buy()
{
    const int made = DataManager::data->squad.incFormTotalPurchase;
    // Logs the number of the purchase being attempted, 3 when two have been made, and does so
    // before the checks, so refused taps count too.
    StarterAnalyticsLogger::LogShopUpgradeSquadSizeClick(made + 1);
    const auto price = ShopRules::SquadPlacesPrice(made);
    if (!price) {
        LocalNotificationManager::Ins().Error(
            "شما همه ظرفیت‌های موجود را خریداری کرده‌اید");
    } else if (DataManager_Resources::CheckingCoin(*price)) {
        ConfirmPaymentManager::Ins().Ask("آیا مایل به افزایش فضای ترکیب ذخیره هستی؟", *price, ResourceType::Coin,
                                         [this] { return Purchase(); });
    }
}

Task<> ShopManagerExtras::Purchase()
{
    // The reply's two integers are the squad's new size and then the purchases made. Swapping them
    // would still compile.
    const auto reply = co_await RequestToUpgradeSquadMaxSizeV2::RequestAs<std::tuple<ResourceCollection, int, int>>();
    if (!reply)
        co_return;
    const auto& [wallet, maxPlayer, purchasesMade] = *reply;
    // The server's totals replace the local ones instead of being added to them, and both must be
    // stored before Initialize reads them.
    DataManager::data->squad.maxPlayer = maxPlayer;
    DataManager::data->squad.incFormTotalPurchase = purchasesMade;
    DataManager_Squad::Call();
    DataManager_Resources::Sync(wallet);
    Initialize();
    LocalNotificationManager::Ins().Success("فضای ذخیره ترکیب شما با موفقیت ارتقا یافت");
    ConfirmPaymentManager::Ins().Deactive();
}
