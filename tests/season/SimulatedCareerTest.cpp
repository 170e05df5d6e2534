#include "support/SimulatedCareer.h"
#include "engine/base/Lists.h"

namespace {

/// A quick sample of what `./bench career` plays over many seeds: a new club's first season, by the real prices.
TEST(SimulatedCareer, ANewClubPlaysItsFirstSeasonThroughAndAlwaysHasSomethingToBuy)
{
    SimulatedCareer career(7);
    career.PlaySeason(SimulatedCareer::FirstLeague);

    const auto& story = career.story;
    ASSERT_EQ(story.stuck, "");
    ASSERT_EQ(story.seasons.size(), 1u);
    const auto& season = story.seasons.front();
    EXPECT_THAT(season.place, testing::AllOf(testing::Ge(1), testing::Le(season.teams)));
    EXPECT_EQ(Sum(story.days, &SimulatedCareer::Day::energyShortSessions), 0);
    for (const auto& day : story.days)
        EXPECT_FALSE(day.affordable.empty()) << "a day ended with nothing to buy";

    // Every league match was kept, and adds up to the table; the first few lean the new club's way.
    EXPECT_EQ(Count(story.firstLeague), 2 * (season.teams - 1));
    EXPECT_EQ(Sum(story.firstLeague, &SimulatedCareer::LeagueResult::points), season.points);
    EXPECT_THAT(Count(Filter(story.firstLeague, &SimulatedCareer::LeagueResult::isBeginners)),
                testing::AllOf(testing::Ge(1), testing::Le(6)));

    // What the season paid was spent on the team.
    EXPECT_GT(story.days.back().formationOverall, story.days.front().formationOverall);
    EXPECT_GT(story.bought.levels, 0);
    EXPECT_GT(story.bought.packs + story.bought.videoPacks, 0);
}

} // namespace
