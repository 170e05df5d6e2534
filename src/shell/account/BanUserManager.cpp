/*
 * Shows or hides the restriction page whenever account data arrives, by comparing the end of the
 * restriction with the synchronised time.
 */
#include "shell/account/BanUserManager.h"

#include "core/data/DataManager.h"
#include "core/util/Utilities.h"
#include "net/GetCurrentTime.h"

BanUserManager::BanUserManager()
{
    Listen(DataManager::OnReciveUserAccount,
           [this](const UserCollection& user) { return Handler(user.RestrictedTime); });
}

Task<> BanUserManager::Handler(DateTime restrictedTime)
{
    co_await GetCurrentTime::Ins().SyncIfNeeded();
    // Without a synchronised clock the view stays as it was, rather than being decided by an
    // unconfirmed time.
    if (!GetCurrentTime::IsSynced())
        co_return;

    const double secondsLeft = Utilities::TimeSpendReverse(restrictedTime).TotalSeconds();
    view.panel = secondsLeft > 0;
    if (view.panel)
        view.timeLeft = "پایان زمان محدودیت: " + Utilities::ConvertTimeToDay_Semi(secondsLeft);
}
