/*
 * Checks energy, opens the refill panel and carries a purchase through. A purchase passes the
 * daily limit, the gem check and the user's confirmation before the request is sent. The local
 * data changes only after the server has answered.
 */
#include "economy/energy/BuyEnergyManager.h"

#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "economy/energy/EnergyReply.h"
#include "net/requests/Requests.h"
#include "shell/notices/ConfirmPaymentManager.h"
#include "shell/notices/LocalNotificationManager.h"

bool BuyEnergyManager::Check(int cost)
{
    if (DataManager_Resources::CheckingEnergy(cost))
        return true;
    Open();
    return false;
}

void BuyEnergyManager::Open()
{
    // Copies the values at opening; the panel doesn't follow later changes until it is opened
    // again.
    view = {.lowEnergyPanel = true,
            .refillCost = GameValues::Get().energyRefillCost,
            .maxFill = QString("<color=grey>محدودیت خرید روزانه</color> <br><size=36>%1/%2")
                           .arg(GameValues::Get().maxFillPerDay)
                           .arg(DataManager::data->timers.energy.totalRefill)};
}

void BuyEnergyManager::BuyEnergy()
{
    const GameValues& values = GameValues::Get();
    // With a limit of 3, counts 0 to 2 may go on and 3 shows the error.
    if (DataManager::data->timers.energy.totalRefill >= values.maxFillPerDay) {
        LocalNotificationManager::Ins().Error(
            QString("امکان خرید انرژی فقط %1 بار در روز را دارید!").arg(values.maxFillPerDay));
    } else if (DataManager_Resources::CheckingGemLocal(values.energyRefillCost)) {
        ConfirmPaymentManager::Ins().Ask("آیا از خرید انرژی مطمئن هستید؟", values.energyRefillCost, ResourceType::Gem,
                                         [this] { return Refill(); });
    }
}

Task<> BuyEnergyManager::Refill()
{
    // Without a reply nothing is changed and the panel stays open.
    const auto reply = co_await RequestToFullRefillEnergyV3::RequestAs<EnergyReply>("");
    if (!reply)
        co_return;
    // The next point's moment is stored before the wallet is synced, because EnergyManager reads
    // it when a resource change makes it redraw its countdown.
    DataManager::data->timers.energyLastUpdateTime = reply->second;
    ++DataManager::data->timers.energy.totalRefill;
    DataManager_Resources::Sync(reply->first);

    Close();
    ConfirmPaymentManager::Ins().Deactive();
    LocalNotificationManager::Ins().Success("انرژی با موفقیت پر شد!");
}
