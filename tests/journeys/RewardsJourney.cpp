/*
 * Plays through the rewards outside matches as a user would: the daily reward, tasks, campaigns,
 * the inbox, promo and invite codes, the new year banner and the prize draw. The fixture sets the
 * clock before the first launch, and the tests then move time with Sleep, Wait or the server's
 * clock, so the order of claims and pauses matters. Claims are checked on the screen and often
 * also in DataManager::data or server.Stored(), which catches a payment that is shown but not
 * stored. Restarts show that a claim still holds when the account is loaded again.
 */
#include "core/config/StoredConfig.h"
#include "core/data/DataManager.h"
#include "core/util/GameClock.h"
#include "engine/time/PersianDate.h"
#include "events/campaign/CampaignLoader.h"
#include "events/codes/PromoCodeManager.h"
#include "events/daily/DailyRewardManager.h"
#include "events/prize/PrizeManager.h"
#include "events/seasonal/NowruzPanel.h"
#include "server/content/Period.h"
#include "shell/notices/LocalNotificationManager.h"
#include "support/Journey.h"
#include "support/SeasonSteps.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>

namespace {

constexpr char Granted[] = "جایزه با موفقیت به حساب شما اضافه شد";

/// Starts at noon on the first day of a season, so that no day, month or campaign ends by surprise.
class RewardsJourney : public Journey {
protected:
    RewardsJourney()
    {
        const DateTime now = server.Now();
        // The end of the running season is the start of the next, and twelve hours more make it
        // noon. The clock moves before a test launches the game, which therefore starts at the new
        // time.
        server.AdvanceClock(Period::Around(now, PeriodKind::Season).end + TimeSpan::Hours(12) - now);
    }

    void OpenAccountTab(const QString& tab)
    {
        Tap("to-Account");
        Tap("tab-" + tab);
    }

    // The index is the campaign's place in the list on the screen, counted from 0.
    void OpenCampaign(int index)
    {
        Tap("to-Campaign");
        Tap("campaign", index);
    }

    /// What a reply has changed on the device is what the server has stored.
    void ExpectAccountInStep()
    {
        const Account stored = server.Stored();
        EXPECT_EQ(DataManager::data->res.gem, stored.res->gem);
        EXPECT_EQ(DataManager::data->res.coin, stored.res->coin);
        EXPECT_EQ(Json::Write(DataManager::data->facility.staff), Json::Write<Staff>(*stored.staff));
        // A newly granted card stands last, so comparing the last one is enough to catch a card
        // that differs between the two. ToServer brings the device's card into the stored form
        // first.
        EXPECT_EQ(Json::Write(DataManager::data->squad.players.back()->ToServer()),
                  Json::Write(stored.squad->players.back()));
    }
};

TEST_F(RewardsJourney, TheDailyRewardATaskAndCampaignStepsPayOnceAndReturnADayLater)
{
    // Fixes the tasks to a single one that a played match completes, whatever the day would have
    // offered.
    LaunchWithClub([](Account& account) { account.dailyTask->tasks = {{"match", 2, ""}}; });
    const int coins = DataManager::data->res.coin;
    See("to-Account/alert");
    OpenAccountTab("DailyReward");
    Screenshot("daily-reward");
    // The second tap must not pay again: the coins below rise by 500 once.
    DoubleTap("claim-daily");
    See("ماموریت سوت آغاز انجام شد");
    See("day-1/claimed");
    SeeNo("to-Account/alert");
    EXPECT_EQ(DataManager::data->res.coin, coins + 500);

    Tap("tab-Task");
    Tap("task-match");
    See("ماموریت کامل نشده است");
    SeasonSteps::JoinLeague(*this);
    SeasonSteps::PlayNextMatch(*this, 2, 0);
    Tap("to-Home");
    OpenAccountTab("Task");
    See("tab-Task/alert");
    Screenshot("daily-tasks", 9);
    Tap("task-match");
    See("ماموریت سوت آغاز انجام شد");
    SeeNo("tab-Task/alert");

    See("to-Campaign/alert");
    Tap("to-Campaign");
    Screenshot("campaigns", 9);
    Tap("campaign");
    // The two refusals differ. Step 2 is held back by the unclaimed step 1, while step 3 is
    // refused because its own mission is not done.
    Tap("step-2/free");
    See("ابتدا جایزه مرحله‌های قبل را دریافت کنید");
    Tap("step-3/free");
    See("برای دریافت جایزه، ماموریت را انجام دهید");
    DoubleTap("step-1/free");
    See(Granted);
    Screenshot("campaign-details", 9);

    Tap("step-2/free");
    Tap("choice-0");
    // Leaving the picker drops the choice, so on the next opening nothing is chosen and the select
    // button is disabled until a choice is tapped.
    PressBack();
    Tap("step-2/free");
    See("reward-picker");
    EXPECT_FALSE(Find("select")->property("enabled").toBool());
    Tap("choice-1");
    Screenshot("campaign-picker");
    Tap("select");
    See("step-2/free/claimed");
    SeeNo("to-Campaign/alert");
    EXPECT_EQ(server.Stored().squad->players.back().id, "saman_shayesteh_base");
    ExpectAccountInStep();

    // The claims must be refused from the loaded account too, and not just from what the running
    // game remembers.
    Restart();
    OpenCampaign(0);
    Tap("step-2/free");
    See("این جایزه را قبلا دریافت کرده‌اید");
    OpenAccountTab("Task");
    Tap("task-match");
    See("روزانه یک بار امکان برداشت جایزه ماموریت را دارید.");
    Screenshot("daily-task-locked", 9);
    Tap("tab-DailyReward");
    EXPECT_FALSE(DailyRewardManager::Ins().view.claimButton);

    // A day later the second reward can be claimed, and the task that was locked shows progress
    // again.
    Sleep(TimeSpan::Days(1));
    Tap("claim-daily");
    See("day-2/claimed");
    Screenshot("daily-reward-waiting");
    Tap("tab-Task");
    See("task-match/progress");
}

TEST_F(RewardsJourney, StepsOpenDayByDayAndTheVipTrackClosesWithItsPeriod)
{
    const QString id = server.Config().campaign.Entry<CampaignDto>("1_KickOff").campaignId;
    const DateTime vipEnd = server.Now() + TimeSpan::Hours(1);
    LaunchWithClub([&](Account& account) {
        // With 5 steps reached, 4 free rewards taken and 2 of the VIP track, the next to claim are
        // step 5 on the free track and step 3 on the VIP one.
        account.campaign->items = {{.campaignId = id, .progression = 5, .reward = 4, .rewardVip = 2}};
        account.campaign->viplen = vipEnd;
    });
    OpenCampaign(0);
    Tap("step-3/vip");
    See("step-3/vip/claimed");
    Tap("step-5/free");
    Tap("choice-1");
    Screenshot("campaign-picker-staff", 9);
    Tap("select");
    See("step-5/free/claimed");
    EXPECT_EQ(server.Stored().staff->headCoach.list.GetValue("farhang_golestani"), 10);
    ExpectAccountInStep();

    See("step-4/vip/ready");
    // Two hours pass the VIP end, set one hour after the start. Step 4 was ready a moment ago and
    // locks although its mission is done.
    Sleep(TimeSpan::Hours(2));
    See("step-4/vip/locked");
    Tap("step-4/vip");
    See("اشتراک ویژه شما باید فعال باشد");
    Tap("back");
    Tap("campaign", 2);
    See("step-1/vip/locked");
    Tap("step-2/free");
    See("ماموریت شروع نشده است");
    Screenshot("campaign-locked", 9);
    // The countdown stands on the next step to open and not on the one after it.
    EXPECT_TRUE(TextOf("step-2/free").contains("باز شدن ماموریت در"));
    EXPECT_FALSE(TextOf("step-3/free").contains("باز شدن ماموریت در"));
    // The test began at noon and has slept 2 hours, so 10 more bring it to midnight, when step 2
    // opens.
    Sleep(TimeSpan::Hours(10));
    SeeNo("step-2/free/locked");
    EXPECT_TRUE(CampaignLoader::Ins().view.items[2].activeFirst);
}

TEST_F(RewardsJourney, AMatchAndAPackAdvanceTheCampaignsAndTheTasks)
{
    const auto campaigns = server.Config().campaign.Entries<CampaignDto>();
    // The second step of the monthly campaign opens on the second day, so without this the pack
    // below could not count towards it.
    server.AdvanceClock(TimeSpan::Days(1));
    LaunchWithClub([&](Account& account) {
        // One campaign waits for the last of three league matches, and the other for three packs.
        account.campaign->items = {
            {.campaignId = campaigns.At("1_KickOff").campaignId, .progression = 2, .reward = 2, .conditionTarget = 2},
            {.campaignId = campaigns.At("3_Monthly").campaignId, .progression = 1, .reward = 1}};
    });
    SeeNo("to-Campaign/alert");
    SeasonSteps::JoinLeague(*this);
    SeasonSteps::PlayNextMatch(*this);
    See("to-Campaign/alert");
    OpenCampaign(0);
    Tap("step-3/free");
    See("step-3/free/claimed");

    Tap("to-Home");
    Tap("to-Pack");
    Tap("pack-basic/open-one");
    Tap("confirm");
    Tap("continue");
    OpenAccountTab("Task");
    Screenshot("daily-tasks-scrolled", 9);
    Tap("task-pack_open");
    See("ماموریت با موفقیت انجام شد");

    Restart();
    OpenCampaign(2);
    // One pack of the three has been counted, and the count has outlasted the restart.
    EXPECT_EQ(CampaignLoader::Ins().view.conditionTarget, "<color=grey>3</color> / 1");
}

TEST_F(RewardsJourney, TheInboxGiftIsClaimedOnceAndTheBadgeGoesWithTheLastUnreadMessage)
{
    LaunchWithClub();
    const int gems = DataManager::data->res.gem;
    Screenshot("home-new-year", 2);
    Tap("to-Inbox");
    Screenshot("inbox");
    DoubleTap("message-welcome-gift/claim");
    See(Granted);
    EXPECT_EQ(DataManager::data->res.gem, gems + 50);
    // The badge is checked before each message is read, so it must stay through the third and go
    // after it.
    for (const QString id : {"code", "vip", "news"}) {
        EXPECT_TRUE(Sees("to-Inbox/alert"));
        Tap("message-welcome-" + id + "/read");
        SeeNo("message-welcome-" + id + "/alert");
    }
    SeeNo("to-Inbox/alert");

    Restart();
    EXPECT_FALSE(Sees("to-Inbox/alert"));
    Tap("to-Inbox");
    See("برداشت شده");

    // After 31 days the messages are gone, the claimed gift among them.
    server.AdvanceClock(TimeSpan::Days(31));
    Restart();
    Tap("to-Inbox");
    See("پیامی نداری");
    Screenshot("inbox-empty");
}

TEST_F(RewardsJourney, TheNewYearBannerGivesAwayAPromoCodeThatPaysOnce)
{
    LaunchWithClub();
    const DateTime now = GameClock::Now();
    // Outside the banner's season the clock jumps to the second day of the next Persian year,
    // which lies ahead of now on any date. Within the season the clock is left alone, so the test
    // does not depend on the day it runs.
    if (!NowruzPanel::IsInSeason(now)) {
        SeeNo("nowruz-banner");
        const PersianDate today = PersianDate::From(now);
        server.AdvanceClock(PersianDate{today.year + 1, 1, 2}.Midnight() - now);
        Restart();
    }
    Screenshot("home-nowruz");
    const int gems = DataManager::data->res.gem;
    // A reference, so that each reading below sees the notice of that moment and not a copy from
    // before the taps.
    const auto& toast = LocalNotificationManager::Ins().view;
    QStringList toasts;
    // Nine of the 14 taps must show nothing. The other five count down 3, 2, 1 and then give the
    // code twice.
    for (int tap = 0; tap < 14; ++tap) {
        Tap("nowruz-banner");
        if (toast.item)
            toasts << toast.message;
    }
    EXPECT_EQ(toasts.join(' '), "3 2 1 NOWRUZ NOWRUZ");

    const auto submit = [this](const QString& code) {
        Type("promo/code", code);
        Tap("promo/submit");
    };
    Tap("to-Shop");
    Tap("tab-PromoCode");
    Screenshot("promo-code", 9);
    Tap("promo/submit");
    See("کد را وارد کنید");
    // Even the empty try above starts the pause. The code is put off and not spent, as it still
    // pays in the loop below.
    submit("NOWRUZ");
    See("ثانیه دیگر امتحان کنید");
    for (const QString code : {"NOWRUZ", "Setareh", "doctor"}) {
        Wait(10);
        submit(code);
        See(Granted);
        EXPECT_EQ(PromoCodeManager::Ins().view.input, "");
    }
    // Right after a success the field is empty, and there is nothing to wait for.
    Tap("promo/submit");
    EXPECT_EQ(toast.message, QString("کد را وارد کنید"));
    // The three codes together bring 50 gems.
    EXPECT_EQ(DataManager::data->res.gem, gems + 50);
    ExpectAccountInStep();

    Restart();
    Tap("to-Shop");
    Tap("tab-PromoCode");
    // Small letters make the same code as the capitals redeemed before the restart, so it counts
    // as used.
    submit("nowruz");
    See("این کد را قبلاً استفاده کرده‌اید.");
}

TEST_F(RewardsJourney, TheNewYearComesAndGoesAtMidnightInIranWhileTheGameStaysOpen)
{
    // Iran's clocks are three and a half hours ahead of UTC all year round.
    const auto midnightInIran = [](PersianDate day) { return day.Midnight() - TimeSpan::Hours(3.5); };
    const auto sleepUntil = [&](DateTime moment) { Sleep(moment - GameClock::Now()); };
    const PersianDate today = PersianDate::From(server.Now());
    // The banner's first day is the 15th of the twelfth month, and the 14th of the first month is
    // the first day without it.
    const DateTime firstMoment = midnightInIran({today.year, 12, 15});
    const DateTime lastMoment = midnightInIran({today.year + 1, 1, 14});
    // Ten minutes leave room to launch before the change, so that the banner has to appear in a
    // game already open.
    server.AdvanceClock(firstMoment - TimeSpan::Minutes(10) - server.Now());
    LaunchWithClub();

    sleepUntil(firstMoment - TimeSpan::Seconds(20));
    SeeNo("nowruz-banner");
    // Twenty seconds remain until midnight, so the wait of 30 reaches past it.
    See("nowruz-banner", 30);
    EXPECT_TRUE(Sees("nowruz-decorations"));
    // In UTC it is still the evening before.
    EXPECT_EQ(PersianDate::From(GameClock::Now()).day, 14);

    sleepUntil(lastMoment - TimeSpan::Seconds(20));
    See("nowruz-banner");
    SeeNo("nowruz-banner", 30);
    EXPECT_FALSE(Sees("nowruz-decorations"));
}

TEST_F(RewardsJourney, AFriendRedeemsTheInviteCodeAndBothArePaid)
{
    LaunchWithClub();
    // Taken before the friend redeems the code, as the measure for both payments.
    const Account inviter = server.Stored();
    OpenAccountTab("Invite");
    Screenshot("invite");
    const QString shownCode = TextOf("invite-code");
    Tap("copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), inviter.invite->inviteCode);

    SwitchDevice("friend");
    LaunchWithClub();
    OpenAccountTab("Invite");
    Tap("inviter/submit");
    See("کد دعوت وارد نشده است");
    // An empty field starts no pause here, so this try goes through at once. Its refusal does
    // start one, which delays the right code below.
    Type("inviter/code", "nobody");
    Tap("inviter/submit");
    See("کد دعوت معتبر نیست.");
    Type("inviter/code", shownCode);
    Tap("inviter/submit");
    See("ثانیه دیگر امتحان کنید");
    Wait(10);
    Tap("inviter/submit");
    See("کد معرف شما ثبت شده است!");
    // Both clubs begin with the same gems, so the inviter's earlier balance also serves for the
    // friend.
    EXPECT_EQ(DataManager::data->res.gem, inviter.res->gem + 30);

    Restart();
    OpenAccountTab("Invite");
    See("کد معرف شما ثبت شده است!");
    Screenshot("invite-registered");
    // Stored answers for the device named here, so this turns back to the inviter's account.
    server.device = inviter.deviceId;
    EXPECT_EQ(server.Stored().res->gem, inviter.res->gem + 30);
}

TEST_F(RewardsJourney, PointsBecomeDrawCodesAndWinnersReplaceThePicture)
{
    LaunchWithClub();
    Tap("to-Prize");
    See("draw-picture");
    Screenshot("prize-draw");
    Tap("show-codes");
    See("شما امتیاز لازم، جهت شرکت در این مسابقه را کسب نکردید");

    // One point short of 600 must give five codes and not six.
    server.Edit([](Account& account) { account.ticket->totalPoints = 599; });
    Restart();
    Tap("to-Prize");
    Tap("show-codes");
    Screenshot("prize-codes");
    EXPECT_EQ(CountOf("prize-code"), 5);
    Tap("prize-code", 1);
    // The second code on the screen is Value[1], as both count from 0.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), server.Stored().prize->codes.Items[0].Value[1]);
    PressBack();

    auto draw = storedConfig.prize.Entry<PrizeModel>("Prize");
    draw.activeWinner = true;
    draw.winners = {{server.Stored().publicId, "آرش", "شیران پایتخت", "Arsenal", "48201937"},
                    {"", "سارا", "شاهین", "Zenit", "90417265"}};
    // The draw is changed in the configuration that the game holds and not on the server, so the
    // event is raised by hand to bring the change to the open panel without a restart.
    storedConfig.prize.data["Prize"] = Json::Write(draw);
    DataManager::OnDataReady.Raise();
    SeeNo("draw-picture");
    Screenshot("prize-winners", 9);
    EXPECT_EQ(CountOf("winner"), 2);
}

} // namespace
