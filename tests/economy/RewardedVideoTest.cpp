/*
 * Checks when a rewarded video pays, what is reported, and how often a network is asked for
 * videos. A test builds a TapsellManager over two networks, and Initialize takes the percentage
 * that picks between them. TimedAdPanel stands in for both networks where a video should play, and
 * EmptyNetwork where there is none.
 */
#include "economy/ads/TapsellManager.h"
#include "engine/services/TimedAdPanel.h"
#include "shell/notices/LocalNotificationManager.h"
#include "support/AnalyticsLog.h"
#include "support/Frames.h"

namespace {

constexpr int AlwaysTapsell = 0;
constexpr int AlwaysAdivery = 100;

// Its Load finishes at once with nothing, so a manager that retried without a pause would push the
// count up very quickly.
struct EmptyNetwork final : AdNetwork {
    int loads = 0;

    void Initialize(const QString&) override {}
    bool IsLoaded(const QString&) const override { return false; }
    Task<AdOutcome> Show(QString) override { co_return AdOutcome::Failed; }

    Task<QString> Load(QString) override
    {
        ++loads;
        co_return QString();
    }
};

struct RewardedVideo : testing::Test {
    LocalNotificationManager toast;
    TimedAdPanel panel;
    int rewards = 0;

    // Reaches the manager through Ins, so a test must have built one first. The reward only counts
    // and returns an empty task.
    Task<> Watch()
    {
        return TapsellManager::Ins().WatchFor("Gem", [this] {
            ++rewards;
            return Task<>();
        });
    }
};

} // namespace

TEST_F(RewardedVideo, PaysOnceForAWholeViewOnEitherNetwork)
{
    for (const int percent : {AlwaysTapsell, AlwaysAdivery}) {
        rewards = 0;
        TapsellManager ads(panel, panel);
        ads.Initialize(percent);
        ASSERT_TRUE(Frames::StepUntil(TapsellManager::IsAdReady));

        Task<> first = Watch();
        // The second request is made while the first is still running, and the two together must
        // pay once.
        Frames::Await(Watch());
        Frames::Await(std::move(first));

        EXPECT_EQ(rewards, 1);
        EXPECT_EQ(AnalyticsLog::LastParameters()["status"], "Success");
        EXPECT_TRUE(Frames::StepUntil(TapsellManager::IsAdReady));
    }
}

TEST_F(RewardedVideo, PaysNothingWhenClosedEarly)
{
    TapsellManager ads(panel, panel);
    ads.Initialize(AlwaysAdivery);
    Frames::StepUntil(TapsellManager::IsAdReady);

    Task<> watching = Watch();
    Frames::Pass(1);
    // One second in, the video isn't finished, so closing it counts as a failed view.
    panel.Close();
    Frames::Await(std::move(watching));

    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(toast.view.message, "برای دریافت جایزه تبلیغ را کامل مشاهده کنید.");
    EXPECT_EQ(AnalyticsLog::LastParameters()["status"], "Failed");
}

TEST_F(RewardedVideo, ANetworkWithoutVideosIsAskedAgainOnlyAfterADelayOrATap)
{
    EmptyNetwork tapsell;
    EmptyNetwork adivery;
    TapsellManager ads(tapsell, adivery);

    ads.Initialize(AlwaysAdivery);
    Frames::Pass(20);
    EXPECT_EQ(adivery.loads, 2);

    ads.Initialize(AlwaysTapsell);
    Frames::Pass(20);
    EXPECT_FALSE(Frames::Await(ads.ShowAd()));
    // The total covers both the 20 seconds and the tap, so neither may set off a run of requests.
    EXPECT_EQ(tapsell.loads, 2);
    EXPECT_EQ(toast.view.message, "تبلیغ آماده نیست، لطفا چند لحظه دیگر تلاش کنید.");
}
