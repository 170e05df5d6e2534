/*
 * Checks which board a leaderboard shows when replies fail, come late or are already held, and
 * when its periods end. SampleBoards answers from code after a delay, names the first row after
 * the key and counts its requests. The tests can thus tell from the view which board is drawn, and
 * from the count whether it was fetched or came from memory.
 */
#include "core/util/Utilities.h"
#include "engine/tasks/Wait.h"
#include "engine/time/PersianDate.h"
#include "events/leaderboard/LeaderboardBase.h"
#include "events/leaderboard/LeaderboardRemainingTime.h"
#include "support/Frames.h"

namespace {

/// Boards of three rows, named after their key, that take a given time to arrive. The user is second.
class SampleBoards : public LeaderboardBase {
public:
    Task<> Choose(const QString& key, double seconds = 0.1)
    {
        // Two prizes for three rows: index 0 gets 9, index 1 gets 5 and index 2 nothing. The bound
        // function keeps a plain pointer to this object, which must outlive the request.
        return Show(key, {{.type = "Gem", .amount = 9}, {.type = "Gem", .amount = 5}},
                    std::bind_front(&SampleBoards::Answer, this, key, seconds));
    }

    int requests = 0;
    bool isOffline = false;

private:
    Task<std::optional<LeaderboardData>> Answer(QString key, double seconds)
    {
        // Counted before the delay, so a request still under way is included.
        ++requests;
        co_await Delay(seconds);
        // The flag is read when the reply is due, not when it was asked for.
        if (isOffline)
            co_return std::nullopt;
        const LeaderboardResponse own{.deviceId = Utilities::DeviceId(), .rank = 2};
        co_return LeaderboardData{{{.deviceId = "a", .name = key, .rank = 1}, own, {.deviceId = "b", .rank = 3}}, own};
    }
};

TEST(Leaderboard, PrizesGoByListIndexAndAFailureIsNeitherKeptNorDrawnAsTheLastBoard)
{
    SampleBoards boards;
    Frames::Await(boards.Choose("week"));
    // The user has rank 2, which is list index 1, hence the prize of 5.
    EXPECT_EQ(boards.view.playerItem.rewards.amount, "5");
    EXPECT_EQ(boards.view.items.at(2).rewards.look, RewardLook::None);

    boards.isOffline = true;
    Frames::Await(boards.Choose("month"));
    EXPECT_EQ(boards.view.state, LeaderboardState::Failed);
    EXPECT_TRUE(boards.view.items.empty() && boards.view.playerItem.deviceId.isEmpty());

    boards.isOffline = false;
    Frames::Await(boards.Choose("month"));
    EXPECT_EQ(boards.view.items.at(0).userName, "month");
    Frames::Await(boards.Choose("week"));
    // One request for the first week, one for the failed month and one for its second try. The
    // last choice of week is served from memory.
    EXPECT_EQ(boards.requests, 3);
}

TEST(Leaderboard, ASlowReplyIsAskedForOnceAndDoesNotReplaceALaterChoice)
{
    SampleBoards boards;
    Task<> slow = boards.Choose("week", 2);
    Frames::Await(boards.Choose("week"));
    Frames::Await(boards.Choose("month"));
    Frames::Await(std::move(slow));

    EXPECT_EQ(boards.view.items.at(0).userName, "month");
    // One request each for week and month: the second choice of week joins the one under way,
    // although it names a shorter delay.
    EXPECT_EQ(boards.requests, 2);
}

TEST(Leaderboard, PeriodsEndOnSaturdayAndWithThePersianMonthAndSeason)
{
    using Time = LeaderboardRemainingTime;
    const DateTime saturday = PersianDate{1403, 12, 4}.Midnight() + TimeSpan::Hours(8);
    const DateTime newYear = PersianDate{1404, 1, 1}.Midnight();

    // From Saturday 08:00 to the next Saturday's midnight is seven days less eight hours, which is
    // 6 * 24 + 16 = 160 hours.
    EXPECT_EQ(Time::GetNextWeeklyReset(saturday) - saturday, TimeSpan::Hours(6 * 24 + 16));
    EXPECT_EQ(Time::GetNextMonthlyReset(saturday), newYear);
    // Forty days earlier is the 24th of month 10. Months 10 to 12 form one season, so it too ends
    // with the year.
    EXPECT_EQ(Time::GetNextSeasonalReset(saturday - TimeSpan::Days(40)), newYear);
}

} // namespace
