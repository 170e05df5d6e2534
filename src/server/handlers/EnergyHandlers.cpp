/*
 * Brings energy up to the present and sells full refills. Regeneration runs when an account is
 * read and again in both requests, so amounts and replies rest on the current time.
 */
#include "server/handlers/Handlers.h"

#include "core/config/GameValues.h"
#include "server/Wallet.h"
#include "server/season/Energy.h"

namespace {

QString CollectEnergy(Call& call)
{
    Account& account = call.Caller();
    Energy::Regenerate(account, call.now);
    return Json::Write(std::pair(*account.res, account.gameTimers->energyLastUpdateTime));
}

QString BuyFullRefill(Call& call)
{
    const GameValues& values = GameValues::Get();
    Account& account = call.Caller();
    // Has to precede the count of what is missing, or the refill would also add energy that time
    // has already restored.
    Energy::Regenerate(account, call.now);

    // With nothing missing this is the repeat of a purchase whose reply was lost.
    if (const int missing = values.energyMax - account.res->energy; missing > 0) {
        // Counts first and compares after: with a limit of 3, the third refill passes and the
        // fourth is refused. The price is the same however little is missing.
        Require(++account.gameTimers->energy.totalRefill <= values.maxFillPerDay,
                QString("امکان خرید انرژی فقط %1 بار در روز را دارید!").arg(values.maxFillPerDay));
        Wallet::Charge(account, ResourceType::Gem, values.energyRefillCost);
        Wallet::Credit(account, ResourceType::Energy, missing);
    }
    return CollectEnergy(call);
}

} // namespace

void AddEnergyHandlers(HandlerTable& table)
{
    table.Listen(table.OnAccountRead, [](Call& call, Account& account) { Energy::Regenerate(account, call.now); });
    table.Add("RequestToRefillEnergy", CollectEnergy);
    table.Add("RequestToFullRefillEnergyV3", BuyFullRefill);
}
