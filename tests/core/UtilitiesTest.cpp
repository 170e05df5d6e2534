/*
 * Checks the helpers for durations, server time, typed input, random numbers, links and downloads,
 * then the countdown. Time in these tests moves when Frames steps or passes it, so GameClock and
 * Countdown run without real waiting. CountdownTest records ticks and endings through the
 * callbacks it hands to Start, and its tests compare those records after a chosen stretch of frame
 * time.
 */
#include "core/util/Utilities.h"
#include "core/Hooks.h"
#include "core/util/Countdown.h"
#include "core/util/GameClock.h"
#include "support/Frames.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gmock/gmock.h>

namespace {

using namespace Utilities;
using testing::ElementsAre;

TEST(UtilitiesTest, DurationsShowUnitsUntilOneIsZero)
{
    // The words run from the largest unit down and stop before the first zero: 86460 is 1 day, 0
    // hours and 1 minute, so just the day is shown. The fields run from the smallest unit up, so
    // 3725 gives 05:02:01. Seconds are dropped once there are days, as 90061 shows.
    const std::tuple<double, const char*, const char*> cases[] = {
        {90061, "1 روز 1 ساعت 1 دقیقه", "01:01:01"},
        {86460, "1 روز", "01"},
        {3725, "1 ساعت 2 دقیقه 5 ثانیه", "05:02:01"},
        {3720, "1 ساعت 2 دقیقه", "02:01"},
        {3601, "1 ساعت", "01"},
        {60, "1 دقیقه", "00:01"},
        {7.9, "7 ثانیه", "07:00"},
        {-5, "0 ثانیه", "-05:00"},
    };
    for (const auto& [seconds, words, fields] : cases) {
        EXPECT_EQ(ConvertTimeToDay_Semi(seconds), words);
        EXPECT_EQ(ConvertTimeToDay_SemiNoneString(seconds), fields);
    }
}

TEST(UtilitiesTest, TheClockRunsOnFromTheServersReading)
{
    // 21:00 UTC is already 00:30 on Wednesday in Iran, so the two weekday calls must disagree: one
    // follows Iran's time and the other UTC.
    const DateTime tuesdayNight = *DateTime::FromIso("2026-03-03T21:00:00Z");
    GameClock::Set(tuesdayNight);
    Frames::Step(600);
    // Bit 62 lies above the ticks, where .NET's binary dates mark UTC. TimeSpend has to drop it,
    // or the difference would be enormous.
    const std::int64_t markedUtc = tuesdayNight.ticks | std::int64_t{1} << 62;
    EXPECT_NEAR(TimeSpend(markedUtc).TotalSeconds(), 600, 0.001);
    EXPECT_EQ(GetCurTimeIran().WeekDay(), DayOfWeek::Wednesday);
    EXPECT_EQ(PersianDateUtils::GetCurrentPersianDayOfWeek(), DayOfWeek::Tuesday);
}

TEST(UtilitiesTest, ChecksWhatUsersAndDesignersType)
{
    for (const char* phone : {" 09123456789 ", "09۱۲۳۴۵۶۷۸۹"})
        EXPECT_TRUE(IsValidIranianPhoneNumber(phone)) << phone;
    for (const char* phone : {"", "9123456789", "091234567890"})
        EXPECT_FALSE(IsValidIranianPhoneNumber(phone)) << phone;

    // The address ending in a line break is there because a regular expression's dollar sign can
    // match just before one.
    EXPECT_TRUE(IsValidEmail("a@b.c"));
    for (const char* email : {"", "a@bc", "a @b.c", "a@b.c\n", "a@@b.c"})
        EXPECT_FALSE(IsValidEmail(email)) << email;

    EXPECT_EQ(HexColor("#3CAC3B"), QColor(0x3C, 0xAC, 0x3B));
    // Four digits are red, green, blue and then alpha, each doubled, so 8 becomes 0x88. Text that
    // is no colour gives white.
    EXPECT_EQ(HexColor("#1238"), QColor(0x11, 0x22, 0x33, 0x88));
    EXPECT_EQ(HexColor("red"), QColor(Qt::red));
    EXPECT_EQ(HexColor("#1234567"), QColor(Qt::white));
}

TEST(UtilitiesTest, RandomNumbersCoverTheirRangeAndNoMore)
{
    // Both bounds are inclusive. With 500 draws from three values, missing one by chance is
    // practically impossible.
    std::set<int> seen;
    for (int draw = 0; draw < 500; ++draw) {
        seen.insert(Random(-1, 1));
        ASSERT_EQ(QString::number(CreatePlayerId()).size(), 18);
        ASSERT_TRUE(RandomBool(100) && !RandomBool(0));
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_THROW(Random(3, 2), Error);
}

TEST(UtilitiesTest, ALinkThatNoAppTakesIsCopiedInstead)
{
    // Nothing on the search path, and no browser named: a desktop where no program opens links.
    const QTemporaryDir emptyFolder;
    qputenv("PATH", emptyFolder.path().toUtf8());
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    QStringList toasts;
    const Subscription onError = Hooks::OnErrorToast.Subscribe([&](const QString& text) { toasts << text; });
    QClipboard& clipboard = *QGuiApplication::clipboard();

    OpenUrl("https://example.org/channel");
    EXPECT_EQ(clipboard.text(), "https://example.org/channel");
    // The address is copied without its scheme, ready to paste into a mail program.
    OpenUrl("mailto:help@example.org");
    EXPECT_EQ(clipboard.text(), "help@example.org");
    EXPECT_EQ(toasts.size(), 2);

    // These are refused before the copying starts, so neither the clipboard nor the toast count
    // changes.
    for (const char* unsafe : {"file:///etc/passwd", "javascript:alert(1)", "not a link"})
        OpenUrl(unsafe);
    EXPECT_EQ(clipboard.text(), "help@example.org");
    EXPECT_EQ(toasts.size(), 2);
}

TEST(UtilitiesTest, ADownloadNeverReadsALocalFile)
{
    // The image is a valid one, so an empty result can't come from a failed decoding.
    QTemporaryFile file;
    ASSERT_TRUE(file.open() && QImage(1, 1, QImage::Format_Mono).save(file.fileName(), "PNG"));
    EXPECT_EQ(Frames::Await(DownloadImageAsync("file://" + file.fileName(), 1)), "");
}

/// A countdown that writes down what it shows and how often it ends.
struct CountdownTest : testing::Test {
    void StartFor(double seconds)
    {
        countdown.Start(
            GetCurTime() + TimeSpan::Seconds(seconds), [this](double left) { ticks.push_back(left); },
            [this] { ++endings; });
    }

    Countdown countdown;
    std::vector<double> ticks;
    int endings = 0;
};

TEST_F(CountdownTest, TicksEachSecondAndCatchesUpAfterASuspension)
{
    // Start itself reports 99, and the next two seconds 98 and 97. The jump of 1000 seconds gives
    // a single 0 in place of all the missed ticks.
    StartFor(100);
    Frames::Pass(2.5);
    Frames::Step(1000);
    Frames::Pass(2);
    EXPECT_THAT(ticks, ElementsAre(99, 98, 97, 0));
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(countdown.IsRunning());
}

TEST_F(CountdownTest, ShowsWhatIsLeftAfterTheFirstSecondAndEndsASecondAfterZero)
{
    StartFor(2.5);
    EXPECT_THAT(ticks, ElementsAre(2));
    Frames::Pass(2.4);
    EXPECT_THAT(ticks, ElementsAre(2, 1, 0));
    EXPECT_EQ(endings, 0);
    // The end falls at 2.5 seconds and brings no tick of its own.
    Frames::Pass(0.2);
    EXPECT_THAT(ticks, ElementsAre(2, 1, 0));
    EXPECT_EQ(endings, 1);
}

TEST_F(CountdownTest, MayBeRestartedOrDestroyedByItsOwnCallbacks)
{
    auto owned = std::make_unique<Countdown>();
    int rounds = 0;
    const std::function<void()> again = [&] {
        if (++rounds == 3)
            owned.reset();
        else
            owned->Start(GetCurTime() + TimeSpan::Seconds(1), {}, again);
    };
    // An end in the past calls the callback inside Start, which makes round one. Round two
    // restarts the countdown, and round three destroys it while its callback is still running.
    owned->Start(std::int64_t{0}, {}, again);
    EXPECT_EQ(rounds, 1);
    Frames::Pass(5);
    EXPECT_EQ(rounds, 3);
}

} // namespace
