/*
 * Checks that a user can get on after losing a device: an emptied device id starts a new club with
 * recovery on offer, and a code for a registered phone number brings the old account to a second
 * device. Progress takes a snapshot on the first device, which must read the same after the
 * recovery. The wrong, late and surplus codes come first, so the recovery also has to work after
 * those refusals.
 */
#include "core/data/DataManager.h"
#include "core/data/DataManager_AnalyzedMatches.h"
#include "engine/base/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "season/flow/SeasonManager.h"
#include "shell/startup/LoadingPanel.h"
#include "support/Journey.h"
#include "support/Outbox.h"
#include "support/SeasonSteps.h"

namespace {

/// The wallet but its energy, which refills while the user waits, the cards and the next fixture.
QString Progress()
{
    const DataStruct& account = *DataManager::data;
    Resources wallet = account.res;
    wallet.energy = 0;
    // Sorted, so that the same cards in another order still compare equal.
    const auto uids = SortedBy(Map(account.squad.players, &Player::uid), std::identity());
    // Needs a season with a match left, since value() throws on an empty optional.
    const ScheduledMatch next = SeasonManager::Ins().NextUserMatch().value();
    return Json::Write(std::tuple(wallet, uids, next.Opponent()->TeamId, next.KickOff()));
}

TEST_F(Journey, AnEmptyDeviceIdStartsANewClubFromWhereTheAccountCanBeRecovered)
{
    LaunchWithClub();
    Quit();
    Files::Write(Platform::DataFolder() + "/device-id", "");
    Platform::SetDataFolder(Platform::DataFolder());
    Launch();
    See("manager-name");
    See("recover-by-phone");
    EXPECT_EQ(Platform::DeviceId().size(), 32);
}

TEST_F(Journey, AnotherDeviceRecoversAnAccountByItsPhoneNumberAndPlaysOn)
{
    LaunchWithClub();
    Tap("to-Account");
    Tap("tab-AccountInfo");
    Tap("phone-row/change");
    // Persian digits here and Latin ones below must come to the same number.
    Type("contact", "۰۹۱۲۱۲۳۴۵۶۷");
    Tap("submit");
    See("code");
    Type("code", LastCode(server));
    Screenshot("account-phone");
    Tap("submit");
    See("شماره تلفن شما با موفقیت ثبت شد.");
    Tap("recover-by-phone");
    Type("contact", "09121234567");
    Tap("submit");
    See("شماره تلفن وارد شده روی اکانت فعلی شما ثبت شده است!");
    PressBack();

    SeasonSteps::JoinLeague(*this);
    SeasonSteps::PlayNextMatch(*this, 2, 1);
    const QString progress = Progress();

    SwitchDevice("second");
    Launch();
    // Planted before the recovery, to show below that neither the preference nor the analysis
    // outlives the change of account.
    Preferences::SetString("CompetitionCheckDone", "left by another account");
    DataManager_AnalyzedMatches::Create("left by another account", {});
    Tap("recover-by-phone");
    Tap("submit");
    See("شماره تلفن صحیح وارد نشده است");
    Type("contact", "09121234567");
    Tap("submit");
    Type("code", "000");
    Tap("submit");
    See("کد تایید اشتباه وارد شده است");
    // Six minutes outlast a code, so even the right one is now refused as expired.
    Sleep(TimeSpan::Minutes(6));
    Type("code", LastCode(server));
    Tap("submit");
    See("کد تایید منقضی شده است. کد جدیدی درخواست کنید.");

    Tap("resend");
    // Kept so that the right code can be tried once the five wrong guesses have used up its
    // attempts.
    const QString guessedAt = LastCode(server);
    for (int guess = 0; guess < 5; ++guess) {
        Type("code", "000");
        Tap("submit");
        // Without this wait the next guess could be typed while the last is still being answered.
        WaitUntil([] { return !LoadingPanel::Ins().view.panel; }, "the answer to a guess");
    }
    Type("code", guessedAt);
    Tap("submit");
    See("تعداد تلاش‌ها بیش از حد مجاز است. کد جدیدی درخواست کنید.");

    // The code with which the number was registered is its holder's, so this device has a third code of the hour, and
    // no fourth.
    Tap("resend");
    WaitUntil([] { return !LoadingPanel::Ins().view.panel; }, "the third code");
    Tap("resend");
    See("دیگر دوباره تلاش کنید.");
    Screenshot("recovery-later");
    Sleep(TimeSpan::Hours(1));
    Tap("resend");
    Type("code", LastCode(server));
    Screenshot("recovery", 8);
    Tap("submit");
    See("to-Formation");
    SeeNo("loading");

    EXPECT_FALSE(Preferences::HasKey("CompetitionCheckDone"));
    EXPECT_FALSE(DataManager_AnalyzedMatches::GetAnalyze("left by another account"));
    EXPECT_EQ(Progress(), progress);
    SeasonSteps::PlayNextMatch(*this, 1, 0);
    // The 2-1 win on the first device and the 1-0 win on this one.
    EXPECT_EQ(server.Stored().careerStats->stats.TotalWins(), 2);
}

} // namespace
