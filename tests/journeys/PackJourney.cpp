/*
 * Opens packs in the ways the shop offers, with gems, free chances and videos, and checks the
 * reveal as well as what is left afterwards. An opening leads from the pack's button through the
 * confirmation, or a watched video, to the reveal and back to the packs. The gems set before the
 * launch and the cards in the squad are the running totals, so the order of openings within a test
 * matters. The refusals are checked too: a full squad, too few gems, the daily video limit, a
 * used-up pack and an expired one.
 */
#include "club/player/PlayerDetailsManager.h"
#include "core/data/DataManager.h"
#include "economy/packs/PackOpenWatchAdsService.h"
#include "engine/base/Lists.h"
#include "shell/settings/SettingsManager.h"
#include "support/AnalyticsLog.h"
#include "support/Journey.h"
#include "support/TestPacks.h"

namespace {

std::vector<std::int64_t> OwnedCards()
{
    return Map(DataManager::data->squad.players, &Player::uid);
}

TEST_F(Journey, OnePackAndATenPackAreRevealedAndKept)
{
    // The two openings cost 3000 gems together, which leaves the 100 checked at the end: too few
    // for another pack.
    LaunchWithClub([](Account& account) { account.res->gem = 3100; });
    const int squadSize = Count(OwnedCards());
    See("2 شانس رایگان");
    Tap("to-Pack");
    See("banner-" + PackOf(server, "5_iran").id + "/downloaded");
    Screenshot("packs", 2);
    Tap("banner-legends");
    Screenshot("packs-after-banner", 1);

    Tap("pack-legends/open-one");
    See("تایید پرداخت");
    Screenshot("pack-confirm");
    DoubleTap("confirm");
    See("reveal");
    Screenshot("reveal-1-foil", 1.2);
    Screenshot("reveal-2-burst", 0.6);
    Screenshot("reveal-3-nation", 0.9);
    Screenshot("reveal-4-club", 1.8);
    Screenshot("reveal-5-card", 1.05);
    // The reveal cannot be left by its button until it has played out; after that the skip button
    // has no use and is gone.
    EXPECT_FALSE(Sees("continue"));
    Screenshot("reveal-6-done", 1.6);
    EXPECT_FALSE(Sees("skip"));
    Tap("continue");

    Tap("pack-legends/open-ten");
    Tap("confirm");
    See("reveal-ten");
    Screenshot("reveal-ten-1-dealing", 2.1);
    Screenshot("reveal-ten-2-covered", 1.2);
    // The event counts cards and not openings: 1 from the first pack and 10 from the second.
    EXPECT_EQ(AnalyticsLog::Events().count("open_pack"), 11);
    for (int slot = 0; slot < 6; ++slot)
        Tap(QString("slot-%1").arg(slot));
    Screenshot("reveal-ten-3-turned");
    // Six of the ten cards were turned by hand, so 4 covers are left, and the best card is not
    // named while any remain.
    EXPECT_EQ(CountOf("cover"), 4);
    EXPECT_FALSE(Sees("best"));
    Tap("turn-all");
    // The confetti of each card flies beneath all of them.
    const Controls::Scraps scraps = WatchConfetti("reveal-ten", 1);
    EXPECT_GT(scraps.shown, 0);
    EXPECT_EQ(scraps.overFigures, 0);
    See("best");
    Screenshot("reveal-ten-4-best", 0.8);
    EXPECT_EQ(CountOf("cover"), 0);
    Tap("slot-0");
    EXPECT_TRUE(PlayerDetailsManager::Ins().view.panel);
    PressBack();
    Tap("continue");

    // The squad has fewer than 10 free places left, so this is refused for lack of room before any
    // payment.
    Tap("pack-basic/open-ten");
    See("ظرفیت خالی ترکیب شما از 10 نفر کمتر است.");
    Tap("pack-legends/open-one");
    EXPECT_TRUE(TextOf("not-enough-gems").contains(">200<"));

    const auto cards = OwnedCards();
    Restart();
    EXPECT_EQ(Count(cards), squadSize + 11);
    // The cards are compared unsorted, so a restart has to keep their order as well.
    EXPECT_EQ(OwnedCards(), cards);
    EXPECT_EQ(DataManager::data->res.gem, 100);
}

TEST_F(Journey, FreeChancesAreUsedUpAndARevealCanBeSkipped)
{
    LaunchWithClub();
    // With this setting off, the packs must not show up as downloaded further down.
    SettingsManager::Ins().OnToggleChanged(false);
    Tap("to-Pack");
    Tap("pack-starter_2/open-free");
    See("free");
    EXPECT_FALSE(Sees("price") || Sees("balance"));
    // Nothing on it speaks of paying.
    EXPECT_FALSE(Sees("پرداخت"));
    Screenshot("pack-confirm-free");
    Tap("confirm");
    // The slots count from 0, so slot-9 shows that all ten cards have been dealt.
    See("slot-9");
    for (int slot = 0; slot < 10; slot += 2)
        Tap(QString("slot-%1").arg(slot));
    Screenshot("reveal-ten-welcome");
    Tap("continue");
    See("pack-starter_2/closed");
    EXPECT_FALSE(Sees("downloaded"));

    const QString weekly = "pack-" + PackOf(server, "3_weekly").id;
    Tap(weekly + "/open-free");
    Tap("confirm");
    Tap("skip");
    // A skip jumps straight to the new card, but the button to go on follows a moment later,
    // within a second.
    EXPECT_TRUE(Sees("new-card"));
    EXPECT_FALSE(Sees("continue"));
    See("continue", 1);
    PressBack();
    See(weekly + "/open-one");
    EXPECT_EQ(TextOf(weekly + "/limit"), "تعداد : 2");
    // The account still has its 150 gems, so neither free opening was charged.
    EXPECT_EQ(server.Stored().res->gem, 150);

    const QString once = "pack-" + PackOf(server, "5_iran").id;
    Tap(once + "/open-one");
    Tap("confirm");
    Tap("continue");
    Screenshot("packs-without-downloads");
    Tap(once + "/total-players");
    EXPECT_TRUE(Sees("pack-viewer"));
    Screenshot("pack-viewer");
    PressBack();

    // The welcome ten-pack and the two packs after it went well past the task of one pack: it shows done, and no more.
    Tap("to-Account");
    Tap("tab-Task");
    EXPECT_EQ(TextOf("task-pack_open/progress"), "<color=grey>1 / </color> 1");
    Screenshot("daily-tasks-past-target", 9);
}

TEST_F(Journey, VideosOpenAPackUntilTheDailyLimit)
{
    LaunchWithClub();
    See("to-Pack/alert");
    Tap("to-Pack");
    // A basic pack takes 2 videos: the first moves its counter to 1 of 2 and the second opens it.
    // Three rounds use up 6 videos, and the seventh is refused.
    for (int opening = 0; opening < 3; ++opening) {
        Tap("pack-basic/open-video");
        WaitUntil([&] { return TextOf("pack-basic/open-video") == "2 / 1"; }, "the video to be counted");
        EXPECT_EQ(TextOf("pack-rising/open-video"), "4 / 1");
        Wait(2);
        Tap("pack-basic/open-video");
        Tap("continue");
    }
    Tap("pack-basic/open-video");
    See("به دلیل محدودیت تبلیغاتی");
    EXPECT_FALSE(Sees("video"));
    Screenshot("packs-video-limit");
    PressBack();
    // The alert on the home screen was there at the start and goes once the videos of the day are
    // used up.
    SeeNo("to-Pack/alert");
}

TEST_F(Journey, NoVideoIsPlayedForAPackThatCannotBeOpened)
{
    LaunchWithClub();
    Tap("to-Pack");
    // A copy is changed to allow 0 purchases and handed to the service directly, so the pack on
    // the screen stays as it is for the second half of the test.
    Pack usedUp = PackOf(server, "2_basic");
    usedUp.quantity = {.isLimited = true, .maxPurchase = 0};
    PackOpenWatchAdsService& videos = PackOpenWatchAdsService::Ins();
    videos.Run(videos.WatchAds(usedUp));
    See("شانس باز کردن این پک به اتمام رسیده است", 1);

    // Sleeping up to the expiry date makes the real pack too late to open. As with the used-up
    // one, the refusal has to come before a video is played.
    Sleep(DateTime{PackOf(server, "2_basic").expireDate} - server.Now());
    Tap("pack-basic/open-video");
    See("زمان باز کردن پک فرا نرسیده است", 1);
    EXPECT_FALSE(Sees("video"));
}

} // namespace
