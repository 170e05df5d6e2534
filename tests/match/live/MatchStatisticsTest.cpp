#include "match/realtime/MatchStatistics.h"
#include "core/model/CompactMatchData.h"
#include "engine/base/Random.h"
#include "match/headless/MatchSimulatorEngine.h"

#include <gtest/gtest.h>

namespace {

struct Passes {
    int completed = 0;
    int attempted = 0;
};

/// When the user skipped.
struct Skip {
    const char* when;
    float shownMinutes;
    bool isExtraTime;
    /// Whether the rest of play, level after main time, went on into extra time. Otherwise a skip in extra time ends
    /// the match where it came.
    bool wentToExtraTime = false;

    /// The minutes left unplayed, as a share of a whole match.
    float UnplayedShare() const
    {
        const float end = wentToExtraTime ? 120 : isExtraTime ? shownMinutes : 90;
        return (end - shownMinutes) / 90;
    }
};

/// What was played live before the skip.
struct Played {
    Skip skip;
    float homeHeld, awayHeld;
    Passes home, away;
    /// On the result screen.
    int homePossession;
};

/// What the rest of play settled for one side after a skip.
struct Settled {
    int goals = 0;
    int yellowCards = 0;
    int redCards = 0;
    /// Of the red cards, those that were a second yellow.
    int secondYellows = 0;

    /// A second yellow is one offence with the yellow that it comes with.
    int Offences() const { return yellowCards + redCards - secondYellows; }
};

struct SkipMoment {
    Skip skip;
    Settled home, away;
    /// The home side's lead when the user skipped.
    int homeLead = 0;
};

} // namespace

TEST(MatchStatistics, TheMinutesThatASkipLeftUnplayedReadLikeAnOrdinaryMatch)
{
    const Played cases[] = {
        {{"just after kick-off", 0.1875f, false}, 0.5f, 0, {0, 1}, {}, 50},
        {{"before a ball was kicked", 0, false}, 0, 0, {}, {}, 50},
        {{"ten minutes from the end", 80, false}, 70, 30, {30, 40}, {10, 15}, 67},
        {{"in extra time", 100, true, true}, 40, 60, {40, 50}, {50, 60}, 41},
        {{"in the shoot-out", 120, true, true}, 75, 25, {40, 50}, {30, 40}, 75},
        {{"ten minutes from the end of a tie that goes to extra time", 80, false, true},
         70,
         30,
         {30, 40},
         {10, 15},
         63},
        {{"in extra time, with a lead", 100, true}, 40, 60, {40, 50}, {50, 60}, 40},
    };
    for (const Played& played : cases) {
        SCOPED_TRACE(played.skip.when);
        MatchStatistics stats;
        stats.home = {.passesAttempted = played.home.attempted,
                      .passesCompleted = played.home.completed,
                      .possessionTime = played.homeHeld};
        stats.away = {.passesAttempted = played.away.attempted,
                      .passesCompleted = played.away.completed,
                      .possessionTime = played.awayHeld};
        stats.AddSettled({}, {}, {.wentToExtraTime = played.skip.wentToExtraTime}, played.skip.shownMinutes * 60,
                         played.skip.isExtraTime);

        EXPECT_EQ(static_cast<int>(stats.PossessionPercentage(true)), played.homePossession);
        const float unplayedShare = played.skip.UnplayedShare();
        for (const bool isHome : {true, false}) {
            const SideStatistics& side = stats.Of(isHome);
            const Passes& live = isHome ? played.home : played.away;
            const int added = side.passesAttempted - live.attempted;
            // Each side's half of an ordinary match's 65 passes, in the minutes left, and 84 % of them completed.
            EXPECT_NEAR(added, 65 * unplayedShare / 2, 0.5);
            EXPECT_NEAR(side.passesCompleted - live.completed, 0.84 * added, 0.5);
        }
    }
}

TEST(MatchStatistics, TheMinutesThatASkipSettledHaveAFoulForEachOffenceAndTheirTackles)
{
    const SkipMoment moments[] = {
        {{"at kick-off", 0, false}, {}, {}},
        {{"at kick-off, with a booking", 0, false}, {.goals = 2, .yellowCards = 1}, {.goals = 1}},
        {{"ten minutes from the end, with two bookings", 80, false}, {.yellowCards = 2}, {}},
        {{"in the last minute, with a second booking", 89.5f, false},
         {},
         {.yellowCards = 1, .redCards = 1, .secondYellows = 1}},
        {{"in the last minute, with a booking and a sending-off", 89.5f, false}, {.yellowCards = 1, .redCards = 1}, {}},
        {{"in extra time, with a goal", 100, true, true}, {.goals = 1}, {}},
        {{"ten minutes from the end of a tie that goes to extra time", 80, false, true}, {.goals = 1}, {}},
        {{"in extra time, with a lead", 100, true}, {}, {}, 1},
    };
    constexpr int LiveFouls = 1;
    for (const SkipMoment& moment : moments) {
        SCOPED_TRACE(moment.skip.when);
        MatchStatistics stats;
        stats.home.fouls = stats.away.fouls = LiveFouls;
        const CompactMatchData before{
            .HomeGoal = static_cast<std::uint8_t>(1 + moment.homeLead), .AwayGoal = 1, .HomeYellowCards = 1};
        CompactMatchData after = before;
        after.HomeYellowCards += moment.home.yellowCards;
        after.AwayYellowCards += moment.away.yellowCards;
        after.HomeRedCards += moment.home.redCards;
        after.AwayRedCards += moment.away.redCards;
        const HeadlessPlay play{.score = {before.HomeGoal + moment.home.goals, before.AwayGoal + moment.away.goals},
                                .wentToExtraTime = moment.skip.wentToExtraTime,
                                .secondYellows = {moment.home.secondYellows, moment.away.secondYellows}};
        stats.AddSettled(before, after, play, moment.skip.shownMinutes * 60, moment.skip.isExtraTime);

        const float unplayedShare = moment.skip.UnplayedShare();
        for (const bool isHome : {true, false}) {
            const SideStatistics& side = stats.Of(isHome);
            const Settled& settled = isHome ? moment.home : moment.away;
            // Each side's half of an ordinary match's 3.3 fouls and 9 tackles in the minutes left, and at least a
            // foul for each offence that was booked.
            const int offences = settled.Offences();
            EXPECT_NEAR(side.fouls - LiveFouls, std::max<float>(3.3f * unplayedShare / 2, offences), 0.5);
            EXPECT_GE(side.fouls - LiveFouls, offences);
            EXPECT_NEAR(side.tackles, 9 * unplayedShare / 2, 0.5);
            EXPECT_GE(side.shotsOnTarget, settled.goals);
            EXPECT_EQ(side.yellowCards, settled.yellowCards);
            EXPECT_EQ(side.redCards, settled.redCards);
        }
    }
}

TEST(MatchStatistics, TheMinutesThatASkipSettledHaveAnOrdinaryMatchsShotsSavesAndCorners)
{
    const SkipMoment moments[] = {
        {{"at kick-off", 0, false}, {}, {}},
        {{"at kick-off, with four goals", 0, false}, {.goals = 3}, {.goals = 1}},
        {{"at half time", 45, false}, {.goals = 1}, {}},
        {{"ten minutes from the end", 80, false}, {}, {}},
        {{"at kick-off of a tie that goes to extra time", 0, false, true}, {.goals = 1}, {.goals = 1}},
        {{"in extra time, with a goal", 100, true, true}, {.goals = 1}, {}},
        {{"in extra time, with a lead", 100, true}, {}, {}, 1},
        {{"in the shoot-out", 120, true, true}, {}, {}},
    };
    // What was played live before the skip, for each side.
    constexpr SideStatistics Live{.shots = 2, .shotsOnTarget = 1, .corners = 1, .saves = 1};
    // The saves, corners and shots wide are drawn: their average over many skips is an ordinary match's.
    constexpr int Skips = 2000;
    Random::Seed(7);
    for (const SkipMoment& moment : moments) {
        SCOPED_TRACE(moment.skip.when);
        const CompactMatchData before{.HomeGoal = static_cast<std::uint8_t>(1 + moment.homeLead), .AwayGoal = 1};
        const HeadlessPlay play{.score = {before.HomeGoal + moment.home.goals, before.AwayGoal + moment.away.goals},
                                .wentToExtraTime = moment.skip.wentToExtraTime};
        SideStatistics total[2];
        for (int skip = 0; skip < Skips; ++skip) {
            MatchStatistics stats{Live, Live};
            stats.AddSettled(before, before, play, moment.skip.shownMinutes * 60, moment.skip.isExtraTime);
            for (const bool isHome : {true, false}) {
                const SideStatistics& side = stats.Of(isHome);
                const int goals = (isHome ? moment.home : moment.away).goals;
                const int onTarget = side.shotsOnTarget - Live.shotsOnTarget;
                // The other keeper's saves of this side's shots: each shot on target is a goal or a save.
                const int saved = stats.Of(!isHome).saves - Live.saves;
                const int corners = side.corners - Live.corners;
                ASSERT_GE(side.shots - Live.shots, onTarget);
                ASSERT_EQ(onTarget, goals + saved);
                ASSERT_LE(corners, saved);
                SideStatistics& sum = total[isHome ? 0 : 1];
                sum.shots += side.shots - Live.shots;
                sum.shotsOnTarget += onTarget;
                sum.saves += saved;
                sum.corners += corners;
            }
        }

        const double unplayedShare = moment.skip.UnplayedShare();
        for (const bool isHome : {true, false}) {
            const SideStatistics& sum = total[isHome ? 0 : 1];
            const auto average = [&](int count) { return static_cast<double>(count) / Skips; };
            // A side's half of an ordinary match's 2.5 saves, 0.66 corners and 6.7 - 5.6 shots wide in the minutes
            // left.
            EXPECT_NEAR(average(sum.saves), 2.5 * unplayedShare / 2, 0.05);
            EXPECT_NEAR(average(sum.corners), 0.66 * unplayedShare / 2, 0.05);
            EXPECT_NEAR(average(sum.shots - sum.shotsOnTarget), (6.7 - 5.6) * unplayedShare / 2, 0.05);
        }
    }
}
