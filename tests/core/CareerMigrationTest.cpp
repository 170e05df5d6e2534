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
    GameplayStruct old{.totalMatch = 5, .YC = 2, .RC = 3};
    old.totalTrophy.Add("offlineLeague", {1, 1, 1, 1, 1});
    const auto lines = CareerStatsConverter::Convert(old).Entries;

    EXPECT_THAT(Map(lines, &Entry::YellowCards), ElementsAre(2, 0, 0, 0, 0));
    EXPECT_THAT(Map(lines, &Entry::RedCards), ElementsAre(0, 0, 1, 1, 1));
}

TEST(CareerMigration, TotalsCountNoMoreThanTheMatchesAllowAndTheLargestAddUpWithoutOverflow)
{
    GameplayStruct old{.totalMatch = 10,
                       .matchWon = 1'000'000,
                       .matchDraw = 5,
                       .matchLost = INT_MAX,
                       .Goal = INT_MAX,
                       .GoalRecived = -3,
                       .Assist = INT_MAX,
                       .YC = INT_MAX};
    old.totalTrophy.Add("offlineLeague", {.Iran_PermierLeague = 1, .Iran_Azadegan = 1, .StarsLeague = 1});
    const auto sum = [](const std::vector<Entry>& lines, int Entry::* field) {
        return Sum(lines, [&](const Entry& line) { return std::int64_t{line.*field}; });
    };
    const auto lines = CareerStatsConverter::Convert(old).Entries;
    EXPECT_EQ(sum(lines, &Entry::Wins), 10);
    EXPECT_EQ(sum(lines, &Entry::Draws) + sum(lines, &Entry::Losses), 0);
    EXPECT_EQ(sum(lines, &Entry::GoalsFor), 10 * 255);
    EXPECT_EQ(sum(lines, &Entry::GoalsAgainst), 0);
    EXPECT_EQ(sum(lines, &Entry::Assists), 10 * 255);
    EXPECT_EQ(sum(lines, &Entry::YellowCards), 10 * 11);

    old = {.totalMatch = INT_MAX, .matchWon = INT_MAX, .Goal = INT_MAX};
    old.totalTrophy.Add("offlineLeague", {.Iran_PermierLeague = INT_MAX, .Iran_Azadegan = INT_MAX});
    old.totalTrophy.Add("offlineKnockout", {.Iran_PermierLeague = INT_MAX, .Iran_Azadegan = INT_MAX});
    const auto largest = CareerStatsConverter::Convert(old).Entries;
    EXPECT_THAT(Map(largest, &Entry::Titles), ElementsAre(INT_MAX, INT_MAX, INT_MAX));
    for (int Entry::* field : {&Entry::Matches, &Entry::Wins, &Entry::GoalsFor}) {
        EXPECT_EQ(sum(largest, field), INT_MAX);
        EXPECT_TRUE(std::ranges::all_of(largest, [&](const Entry& line) { return line.*field >= 0; }));
    }
}

} // namespace
