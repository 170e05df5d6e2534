#include "core/data/CareerStatsConverter.h"

namespace {

using testing::ElementsAre;
using Entry = CompetitionStatEntry;

TEST(CareerMigration, SharesTheTotalsOutByTitlesAndAddsUpTheIranianCupsAndTheirAwards)
{
    GameplayStruct old{.totalMatch = 20, .Goal = 4};
    EXPECT_TRUE(CareerStatsConverter::Convert(old).Entries.empty());

    old.totalTrophy.Add("offlineLeague", {.Iran_PermierLeague = 5});
    old.totalTrophy.Add("offlineKnockout", {.Iran_PermierLeague = 1, .Iran_Azadegan = 2});
    old.bestScorer.Add("offlineLeague", {.Iran_PermierLeague = 4});
    old.bestScorer.Add("offlineKnockout", {.Iran_PermierLeague = 1, .Iran_Azadegan = 2});
    old.bestAssist.Add("offlineKnockout", {.English_PermierLeague = 6, .Iran_Azadegan = 1});
    const auto lines = CareerStatsConverter::Convert(old).Entries;

    EXPECT_THAT(Map(lines, &Entry::CompetitionId), ElementsAre("Iran_PermierLeague", "Iran_HazfiCup"));
    EXPECT_THAT(Map(lines, &Entry::Titles), ElementsAre(5, 3));
    EXPECT_THAT(Map(lines, &Entry::Matches), ElementsAre(12, 8));
    EXPECT_THAT(Map(lines, &Entry::GoalsFor), ElementsAre(2, 2));
    // A cup's awards are counted under the leagues that play it.
    EXPECT_THAT(Map(lines, &Entry::TopScorerAwards), ElementsAre(4, 3));
    EXPECT_THAT(Map(lines, &Entry::TopAssistAwards), ElementsAre(0, 1));
}

TEST(CareerMigration, RoundingKeepsEveryTotalAndNoCounterGoesBelowZero)
{
    GameplayStruct old{.YC = 2, .RC = 3};
    old.totalTrophy.Add("offlineLeague", {1, 1, 1, 1, 1});
    const auto lines = CareerStatsConverter::Convert(old).Entries;

    EXPECT_THAT(Map(lines, &Entry::YellowCards), ElementsAre(2, 0, 0, 0, 0));
    EXPECT_THAT(Map(lines, &Entry::RedCards), ElementsAre(0, 0, 1, 1, 1));
}

} // namespace
