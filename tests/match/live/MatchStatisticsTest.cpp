#include "match/realtime/MatchStatistics.h"
#include "core/model/CompactMatchData.h"

#include <gtest/gtest.h>

namespace {

struct Passes {
    int completed = 0;
    int attempted = 0;
};

/// What was played live before the skip.
struct Played {
    const char* when;
    float shownMinutes;
    bool isExtraTime;
    float homeHeld, awayHeld;
    Passes home, away;
    /// On the result screen.
    int homePossession;
};

} // namespace

TEST(MatchStatistics, TheMinutesThatASkipLeftUnplayedReadLikeAnOrdinaryMatch)
{
    const Played cases[] = {
        {"just after kick-off", 0.1875f, false, 0.5f, 0, {0, 1}, {}, 50},
        {"before a ball was kicked", 0, false, 0, 0, {}, {}, 50},
        {"ten minutes from the end", 80, false, 70, 30, {30, 40}, {10, 15}, 67},
        {"in extra time", 100, true, 40, 60, {40, 50}, {50, 60}, 41},
        {"in the shoot-out", 120, true, 75, 25, {40, 50}, {30, 40}, 75},
    };
    for (const Played& played : cases) {
        SCOPED_TRACE(played.when);
        MatchStatistics stats;
        stats.home = {.passesAttempted = played.home.attempted,
                      .passesCompleted = played.home.completed,
                      .possessionTime = played.homeHeld};
        stats.away = {.passesAttempted = played.away.attempted,
                      .passesCompleted = played.away.completed,
                      .possessionTime = played.awayHeld};
        stats.AddSettled({}, {}, played.shownMinutes * 60, played.isExtraTime);

        EXPECT_EQ(static_cast<int>(stats.PossessionPercentage(true)), played.homePossession);
        const float unplayedShare = ((played.isExtraTime ? 120 : 90) - played.shownMinutes) / 90;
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
