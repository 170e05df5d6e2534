/*
 * Plays through the account pages, the settings, the rating request and an account restriction as
 * a user would, with the real screens talking to a server. Items are found by name, See waits for
 * a text, and results are read from the server's stored account or the device's preferences. A
 * test first brings the account or preferences into the state it needs and then launches. Restart
 * shows what was really kept, as the screens are built anew from stored data.
 */
#include "core/data/DataManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "server/Restriction.h"
#include "shell/social/ShareManager.h"
#include "support/Frames.h"
#include "support/Journey.h"
#include "support/Outbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>

namespace {

TEST_F(Journey, NamesChangeForGemsAndByVideo)
{
    // The gems and scores are put into the account before the game first loads it. The five gems
    // are exactly what one change of name costs.
    LaunchWithClub([](Account& account) {
        account.res->gem = 5;
        account.gameplayData->gameplay.offlineLeaderboard.Add("Weekly", {.Iran_PermierLeague = 3});
        account.gameplayData->gameplay.offlineLeaderboard.Add("Lifetime", {.Iran_PermierLeague = 1});
    });
    Tap("to-Account");
    Screenshot("account-profile", 3);
    // Only the page in sight is made, and only once.
    EXPECT_EQ(CountOf("weekly"), 4);
    // The pages run from right to left, so a drag to the right goes on from page 0 to page 1.
    DragBetween({100, 580}, {900, 580});
    Screenshot("account-profile-swiped", 1);
    EXPECT_EQ(Find("badge-pages")->property("currentPage").toInt(), 1);
    // However fast, a swipe turns one page.
    SwipeBetween({900, 580}, {100, 580});
    EXPECT_EQ(Find("badge-pages")->property("currentPage").toInt(), 0);
    SwipeBetween({100, 580}, {1200, 580});
    EXPECT_EQ(Find("badge-pages")->property("currentPage").toInt(), 1);
    // The page number changes at once while the view is still gliding, so its position can be
    // compared with the target only after a wait.
    Wait(1);
    EXPECT_NEAR(Find("badge-pages")->property("contentX").toDouble(),
                Find("badge-pages")->property("targetPosition").toDouble(), 1);
    Tap("copy-id");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), server.Stored().publicId);
    EXPECT_FALSE(Sees(Platform::DeviceId()));

    Tap("rename-manager");
    Screenshot("account-rename", 8);
    // The field still holds the present name, which is refused without taking the gems that the
    // real change needs.
    Tap("by-gems");
    See("نام وارد شده با نام قبلی یکسان است");
    // The markup is part of the name. After the restart it has to appear letter by letter and not
    // as colour or an image.
    Type("new-name", "<color=red>کاوه<img src=x>");
    // Two quick taps must lead to one change only; the five gems are gone after it.
    DoubleTap("by-gems");
    See("نام سرمربی شما با موفقیت تغییر کرد");
    EXPECT_EQ(server.Stored().res->gem, 0);

    Tap("rename-club");
    Type("new-name", "عقاب‌های جنوب");
    Tap("by-video");
    // A video closed before its end earns nothing, so the stored team name stays as it was.
    Tap("video/close");
    EXPECT_EQ(server.Stored().team->teamName, "شیران پایتخت");
    Wait(8);
    Tap("by-video");
    Screenshot("rewarded-video", 2);
    See("نام تیم با موفقیت تغییر کرد");

    Restart();
    Tap("to-Account");
    EXPECT_EQ(TextOf("team-name"), "عقاب‌های جنوب");
    EXPECT_EQ(TextOf("profile-name"), "سرمربی: <color=red>کاوه<img src=x>");
    EXPECT_FALSE(SeesStyled("<color=red>"));
    Screenshot("account-markup-name");
}

TEST_F(Journey, BadgePagesTurnAtAFlickOrAWheelsNotchAndOtherwiseSnapToTheNearest)
{
    LaunchWithClub();
    Tap("to-Account");
    // Waits until the snap is over and checks that the view rests on its target before giving the
    // page. The next gesture thus starts from a view at rest.
    const auto pageShown = [&] {
        Wait(1);
        const QQuickItem* pages = Find("badge-pages");
        EXPECT_NEAR(pages->property("contentX").toDouble(), pages->property("targetPosition").toDouble(), 1);
        return pages->property("currentPage").toInt();
    };
    // Three pages, laid out from the right: moving the pointer to the right shows the next one.
    constexpr int Y = 580;
    // Each row starts on the page where the one before ended. Speed can decide instead of
    // distance: 280 px in 120 ms is about 2.3 px per ms and turns the page, while 290 px in a
    // second is about 0.3 and springs back. The slow drag of 580 px turns it because it passes the
    // middle. A flick beyond the last page stays on page 2.
    const struct {
        const char* gesture;
        int fromX, toX, milliseconds, moves;
        int page;
        const char* screenshot = nullptr;
    } gestures[] = {
        {"a flick of 280 px in 120 ms", 400, 680, 120, 8, 1, "account-badges-flicked"},
        {"a quarter of the screen in a tenth of a second, by a mouse that reports twice a frame", 300, 620, 100, 13, 2},
        {"a flick on from the last page", 300, 620, 100, 8, 2},
        {"a slow drag back past half a page", 900, 320, 1500, 90, 1},
        {"a slow drag back short of half a page", 900, 610, 1000, 60, 1},
        {"a flick back", 680, 400, 120, 8, 0},
    };
    for (const auto& g : gestures) {
        DragBetween({g.fromX, Y}, {g.toX, Y}, g.milliseconds, g.moves);
        EXPECT_EQ(pageShown(), g.page) << g.gesture;
        if (g.screenshot)
            Screenshot(g.screenshot);
    }

    // A smooth wheel splits a notch into many small events, which add up to one page. Sideways, a turn to the left
    // shows the next page, as it lies to the left.
    const struct {
        // These rows also continue from each other, beginning on page 0. The sign works in
        // opposite ways: a positive notch goes forward vertically but back horizontally. However
        // many events a notch is split into, it moves one page.
        int notches, eventsPerNotch;
        Qt::Orientation orientation;
        int page;
    } turns[] = {{1, 15, Qt::Vertical, 1},  {1, 4, Qt::Vertical, 2},     {-1, 15, Qt::Vertical, 1},
                 {-1, 1, Qt::Vertical, 0},  {-1, 15, Qt::Horizontal, 1}, {-1, 1, Qt::Horizontal, 2},
                 {1, 4, Qt::Horizontal, 1}, {1, 1, Qt::Horizontal, 0}};
    for (const auto& turn : turns) {
        Wheel("badge-pages", turn.notches, turn.eventsPerNotch, turn.orientation);
        EXPECT_EQ(pageShown(), turn.page) << turn.notches << " notch in " << turn.eventsPerNotch << " events, "
                                          << (turn.orientation == Qt::Vertical ? "up and down" : "sideways");
    }

    // Each frame, the view covers a share of what is left of its way, its snap speed times the frame's length. The
    // first frame is left out: an animation that starts between two frames counts from the one before.
    QQuickItem* pages = Find("badge-pages");
    // The distance is signed, but the sign cancels out where two distances are divided.
    const auto left = [&] {
        return pages->property("targetPosition").toDouble() - pages->property("contentX").toDouble();
    };
    QMetaObject::invokeMethod(pages, "goToPage", Q_ARG(QVariant, 2));
    DrawFrame();
    const double share = pages->property("snapSpeed").toDouble() * Frames::Length;
    for (int frame = 0; frame < 3; ++frame) {
        const double before = left();
        DrawFrame();
        // With a share of 0.2, for example, 100 px become 80 and then 64, so the ratio would be
        // 0.8 in every frame.
        EXPECT_NEAR(left() / before, 1 - share, 0.01);
    }
    Screenshot("account-badges-snapping", 0);
    // It settles in the frame whose step leaves less than a thousandth of the way across the pages, not in the one
    // after.
    const auto positionOf = [&](int page) {
        // The function is called by name through Qt's meta-object system, where both its argument
        // and its result are passed as QVariant.
        QVariant position;
        QMetaObject::invokeMethod(pages, "positionOf", Q_RETURN_ARG(QVariant, position), Q_ARG(QVariant, page));
        return position.toDouble();
    };
    // A thousandth of the distance from the first page to the last: pages spanning 2000 px would
    // settle within 2 px.
    const double settled = 0.001 * std::abs(positionOf(2) - positionOf(0));
    double leftBefore = left();
    // When the loop ends, leftBefore holds the distance just before the frame that stopped the
    // animation.
    while (pages->property("isLerping").toBool()) {
        leftBefore = left();
        DrawFrame();
    }
    // Together these pin down the last frame: before its step the distance was still at or above
    // the limit, and the step brought it below. The factor 1.001 leaves room for rounding.
    EXPECT_GE(std::abs(leftBefore), settled);
    EXPECT_LT(std::abs(leftBefore) * (1 - share), settled * 1.001);
    EXPECT_EQ(pageShown(), 2);
}

TEST_F(Journey, AnAddressIsLockedOnceRegisteredUntilAChangeIsPaidFor)
{
    LaunchWithClub();
    // Read before anything is bought, to be compared once the address has been reopened and
    // changed.
    const int gems = DataManager::data->res.gem;
    Tap("to-Account");
    Tap("tab-AccountInfo");
    Tap("email-row/change");
    Type("contact", "arash@example");
    Screenshot("account-email");
    // The address has no dot after the @ and is refused. The form stays open, so the next text
    // goes into the same field.
    Tap("submit");
    See("فرمت ایمیل وارد شده صحیح نمی‌باشد");
    Type("contact", "arash@example.org");
    Tap("submit");
    See("کوین بپردازید");
    Screenshot("account-contact", 8);
    // Once an address is registered, its change button is disabled. Only the paid reopening below
    // makes it usable again.
    EXPECT_FALSE(Find("email-row/change")->property("enabled").toBool());

    Tap("email-row/reopen");
    Screenshot("account-reopen");
    Tap("confirm");
    Tap("email-row/change");
    Type("contact", "kaveh@example.org");
    Tap("submit");
    See("ایمیل شما با موفقیت ثبت شد.");
    EXPECT_EQ(server.Stored().profile->email, "kaveh@example.org");
    EXPECT_LT(DataManager::data->res.gem, gems);

    // The address just registered belongs to this very account, so there is nothing to recover and
    // the form says so.
    Tap("recover-by-email");
    Type("contact", "kaveh@example.org");
    Tap("submit");
    See("ایمیل وارد شده روی اکانت فعلی شما ثبت شده است!");
    Screenshot("recovery-email");
    PressBack();
    SeeNo("contact");
}

TEST_F(Journey, SettingsAreKeptAndTheAccountReopensOnItsLastTab)
{
    LaunchWithClub();
    Tap("to-Settings");
    Tap("music-mode");
    Tap("download-images");
    Tap("sfx-volume");
    Screenshot("settings");
    // The default given is 1, so a 0 can only come from a stored value and not from a missing one.
    EXPECT_EQ(Preferences::GetInt("MusicMode", 1), 0);
    EXPECT_EQ(Preferences::GetInt("DownloadPackImages", 1), 0);
    // The tap lands in the middle of the slider, which sets the volume to about a half.
    EXPECT_NEAR(Preferences::GetFloat("SFXVolume"), 0.5, 0.02);

    Tap("to-Account");
    Tap("tab-Settings");
    Screenshot("account-settings");
    Tap("tab-Achievements");
    Screenshot("account-achievements");
    // Leaves the account page from its last tab. The next visit has to open there without a tap on
    // the tab.
    Tap("tab-Social");
    PressBack();
    Tap("to-Account");
    See("social-support");
    Screenshot("account-social");

    ShareManager::ShareText("abc1234");
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("بگیریم: abc1234\nدانلود بازی: https://"));
}

TEST_F(Journey, TheTenthLaunchAsksForARatingAndANoSendsAComment)
{
    // With 8 launches on record, LaunchWithClub is the ninth and must not ask; the restart is the
    // tenth.
    Preferences::SetInt("launch_count", 8);
    LaunchWithClub();
    EXPECT_FALSE(Sees("rate"));
    Restart();
    Screenshot("rate");
    Tap("no");
    // The default of -1 tells a counter that was set back to 0 from one that is missing.
    EXPECT_EQ(Preferences::GetInt("launch_count", -1), 0);
    Type("comment", "لیگ‌های بیشتری اضافه کنید");
    Screenshot("rate-comment");

    // With the server down the comment fails with a toast that must not be the success text. The
    // typed comment has to survive, since the second submit follows without typing it again.
    serverProcess.Stop();
    // Announced before the tap, because the failing request logs this warning.
    ExpectWarning("[HClientV3]");
    Tap("submit");
    See("toast", 120);
    EXPECT_FALSE(Sees("پیام با موفقیت ارسال شد."));
    serverProcess.Start();
    Wait(3);
    Tap("submit");
    See("پیام با موفقیت ارسال شد.");
    server.Transact([](Call& call) {
        EXPECT_EQ(call.store.Value<QString>("SELECT report FROM logs"),
                  "Comment: لیگ‌های بیشتری اضافه کنید");
    });
}

TEST_F(Journey, ARestrictedAccountIsToldUntilWhenAndCanChangeNothing)
{
    // The account is registered and restricted before the game starts, so the first login already
    // meets the restriction.
    server.Register();
    Store store(server.DataFolder());
    // The end is a date without a time, so it falls at a midnight. At 10:00 on the 1st, the 4th is
    // 2 days and 14 hours away, which the screen shows as 2 days.
    RestrictAccount(store, server.Stored().publicId, server.Now().ToDate().addDays(3).toString(Qt::ISODate));
    Launch();
    See("پایان زمان محدودیت: 2 روز");
    Screenshot("restricted");
    // The server itself has to refuse the change; a screen that blocks the user is not enough.
    EXPECT_TRUE(server.Refuses("RequestToChangeEmail", Json::Write(QString("a@example.org"))));

    // Three full days always reach past the midnight at which the restriction ends.
    Sleep(TimeSpan::Days(3));
    Restart();
    EXPECT_FALSE(Sees("restricted"));
}

} // namespace
