/*
 * Credits the energy points that have fallen due by `now`, up to the maximum, and moves the stored
 * moment of the next point on.
 */
#include "server/season/Energy.h"

#include "core/config/GameValues.h"
#include "server/Wallet.h"
#include "server/content/Period.h"

void Energy::Regenerate(Account& account, DateTime now)
{
    GameTimers& timers = *account.gameTimers;
    if (now.ticks >= timers.energy.nextRefillTime)
        timers.energy = {.nextRefillTime = Period::Around(now, PeriodKind::Day).end.ticks};

    // At least one minute, so the division below never has a zero divisor.
    const std::int64_t step = TimeSpan::Minutes(std::max(1, GameValues::Get().energyRefillTime)).ticks;
    const std::int64_t missing = std::max(0, GameValues::Get().energyMax - account.res->energy);
    std::int64_t& nextPoint = timers.energyLastUpdateTime;
    // `nextPoint` is itself a due moment, hence the 1. With a step of 10 minutes and a next point
    // at 12:00, 12:25 gives 1 + 2 = 3 points, and the next is due at 12:30.
    const std::int64_t due = now.ticks < nextPoint ? 0 : 1 + (now.ticks - nextPoint) / step;

    Wallet::Credit(account, ResourceType::Energy, std::min(due, missing));
    // Time spent full is not saved up.
    nextPoint = due >= missing ? now.ticks + step : nextPoint + due * step;
}
