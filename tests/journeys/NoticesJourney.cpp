/*
 * Checks what appears over the game's screens: the loading screen, toasts, the payment dialog and
 * the notice of a lost clock. Most of it is a matter of timing, so the waits here are chosen to
 * fall just before or after a change.
 */
#include "engine/platform/Platform.h"
#include "engine/tasks/Wait.h"
#include "shell/notices/ConfirmPaymentManager.h"
#include "shell/notices/LocalNotificationManager.h"
#include "support/Journey.h"

namespace {

Task<> SlowPurchase(int* started)
{
    // Counted before the delay, so the test sees a purchase as soon as it starts, while the 2
    // seconds keep it running for the taps that follow.
    ++*started;
    co_await Delay(2);
}

TEST_F(Journey, LaunchShowsTheLoadingScreenAndThenHome)
{
    server.Register();
    Open();
    See("loading");
    Screenshot("loading", 1);

    SeeNo("loading");
    See("to-Formation");
    Screenshot("home", 3);
}

TEST_F(Journey, EachToastReplacesTheLastAndStaysEightSeconds)
{
    LaunchWithClub();
    LocalNotificationManager& toast = LocalNotificationManager::Ins();

    toast.Success("ماموریت روزانه انجام شد! +25 امتیاز");
    Screenshot("toast-success");
    toast.Warning("تبلیغ آماده نیست.");
    Screenshot("toast-warning", 3);
    toast.Error("پول نقد کافی ندارید");
    // This is 7.5 of the toast's 8 seconds, so it is still up here and has to go within the next
    // one.
    Screenshot("toast-error", 7.5);

    EXPECT_EQ(TextOf("toast"), "پول نقد کافی ندارید");
    SeeNo("toast", 1);
}

TEST_F(Journey, ConfirmIgnoresTapsWhileItsPurchaseRunsAndWorksAgainAfterwards)
{
    LaunchWithClub();
    int started = 0;
    ConfirmPaymentManager::Ins().Ask("آیا مایل به خرید <color=yellow>10 بسته</color> هستید؟", 1250, ResourceType::Gem,
                                     [&] { return SlowPurchase(&started); });
    Screenshot("confirm", 3);
    EXPECT_EQ(TextOf("balance/counter-Gem"), QString::number(server.Stored().res->gem));

    // The second tap and the back press both fall within the 2 seconds of the purchase. The dialog
    // has to ignore them and stay open for the next confirm.
    DoubleTap("confirm");
    PressBack();
    EXPECT_EQ(started, 1);

    Tap("confirm");
    EXPECT_EQ(started, 2);

    // Longer than the purchase takes, so that back closes the dialog again.
    Wait(3);
    PressBack();
    SeeNo("confirm");
}

TEST_F(Journey, AClockThatCannotBeSetAgainAsksToTryAgain)
{
    LaunchWithClub();
    // The server stops before the time passes, so the clock finds nothing to be set by when the
    // focus returns.
    serverProcess.Stop();
    Sleep(TimeSpan::Minutes(11));
    Platform::OnApplicationFocus.Raise(true);
    See("clock-lost");
    Screenshot("clock-lost", 1);

    // Sooner, the transport would still be sparing the server after five failures.
    Wait(2);
    serverProcess.Start();
    Tap("clock-lost/تلاش دوباره");
    SeeNo("clock-lost");
    See("to-Formation");
}

} // namespace
