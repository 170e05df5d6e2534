/*
 * Checks that the game's time comes from one answer of the server and is then counted on locally.
 * A read before any answer gives a date in year 1 and itself sets off the request; a focus event
 * or a direct call that follows joins that request instead of sending a second one.
 */
#include "core/util/Utilities.h"
#include "engine/platform/Platform.h"
#include "engine/tasks/FrameLoop.h"
#include "net/NetTest.h"

namespace {

using Clock = NetTest;

TEST_F(Clock, ReadsOnlyUtcTimes)
{
    for (const char* good : {"\"2024-03-01T10:00:00Z\"", "2024-03-01T10:00:00.5Z", "2024-03-01T10:00:00.1234567Z"})
        EXPECT_TRUE(GetCurrentTime::TryParseServerTime(good)) << good;
    // An offset, a missing zone and a month 13 are each refused, so a local time cannot pass for
    // UTC.
    for (const char* bad : {"2024-03-01T10:00:00+03:30", "2024-03-01T10:00:00", "2024-13-01T10:00:00Z", ""})
        EXPECT_FALSE(GetCurrentTime::TryParseServerTime(bad)) << bad;
}

TEST_F(Clock, ReadingItTooEarlySetsIt)
{
    EXPECT_EQ(Utilities::GetCurTime().ToDate().year(), 1);
    Frames::Pass(1);

    EXPECT_EQ(Utilities::GetCurTime().ToDate(), QDate(2024, 3, 1));
    Frames::Pass(1);
    EXPECT_EQ(server.requests.size(), 1u);
}

TEST_F(Clock, EarlyReadersAndASecondCallerShareOneSync)
{
    EXPECT_EQ(GetCurrentTime::CurrentTime().ToDate().year(), 1);
    Platform::OnApplicationFocus.Raise(true);

    EXPECT_TRUE(Frames::Await(clock.RequestAsync()));
    EXPECT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(GetCurrentTime::CurrentTime().ToDate(), QDate(2024, 3, 1));
}

TEST_F(Clock, CountsTimeSpentSuspendedAndSyncsAgainAfterTenMinutes)
{
    Frames::Await(clock.RequestAsync());
    const DateTime start = GetCurrentTime::CurrentTime();

    Frames::Step(599);
    // Focus after 599 seconds sends nothing, because the last answer is not yet ten minutes old;
    // the focus after 600 does.
    Platform::OnApplicationFocus.Raise(true);
    Frames::Step(1);
    EXPECT_NEAR((GetCurrentTime::CurrentTime() - start).TotalSeconds(), 600, 0.001);
    EXPECT_EQ(server.requests.size(), 1u);

    server.Answer("GetCurrentTime", "soon");
    Platform::OnApplicationFocus.Raise(true);
    Frames::Pass(1);
    EXPECT_TRUE(clock.view.panel);
    EXPECT_EQ(TakeErrors(), QStringList{NoData});
    // An unreadable answer leaves the old reading running: 600 seconds plus the one just passed.
    EXPECT_NEAR((GetCurrentTime::CurrentTime() - start).TotalSeconds(), 601, 0.1);
}

} // namespace
