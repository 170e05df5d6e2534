/*
 * Tests the conversion of an old record, which holds career totals, into one entry per
 * competition. The titles won decide which entries exist and act as the weights by which matches,
 * wins, goals and cards are shared out. Rounding must keep each total, limits apply to impossible
 * totals, and the sums must survive values near INT_MAX. The last test also feeds the result to
 * FanbaseRules, so a change in the split would show there too.
 */
#include "club/stadium/FanbaseRules.h"
#include "core/data/CareerStatsConverter.h"

namespace {

using testing::ElementsAre;
using Entry = CompetitionStatEntry;

TEST(CareerMigration, SharesTheTotalsOutByTitlesAndAddsUpTheIranianCupsAndTheirAwards)
{
    GameplayStruct old{.totalMatch = 20, .Goal = 4};
    // Without a title there is no competition to give the 20 matches to, so the result is empty.
    EXPECT_TRUE(CareerStatsConverter::Convert(old).Entries.empty());

    // The weights are 5 for the league and 1 + 2 = 3 for the cup, which gathers the knockout
    // titles of both Iranian leagues. Of 20 matches the exact shares are 12.5 and 7.5, settled as
    // 12 and 8; of 4 goals they are 2.5 and 1.5, settled as 2 and 2.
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
    // The 6 English awards appear on no line, because no English title created an entry to hold
    // them.
    EXPECT_THAT(Map(lines, &Entry::TopAssistAwards), ElementsAre(0, 1));
}

TEST(CareerMigration, RoundingKeepsEveryTotalAndNoCounterGoesBelowZero)
{
    GameplayStruct old{.totalMatch = 5, .YC = 2, .RC = 3};
    old.totalTrophy.Add("offlineLeague", {1, 1, 1, 1, 1});
    const auto lines = CareerStatsConverter::Convert(old).Entries;

    // Each share is 2 / 5 = 0.4 and rounds to 0, so the first line receives the 2 that are left
    // over.
    EXPECT_THAT(Map(lines, &Entry::YellowCards), ElementsAre(2, 0, 0, 0, 0));
    // Each share is 3 / 5 = 0.6 and rounds to 1, which makes 5. The 2 too many come off the front,
    // one from each of the first two lines, as a line cannot go below 0.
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
    // Adds in 64 bits, since three lines near INT_MAX would overflow an int before the comparison.
    const auto sum = [](const std::vector<Entry>& lines, int Entry::* field) {
        return Sum(lines, [&](const Entry& line) { return std::int64_t{line.*field}; });
    };
    const auto lines = CareerStatsConverter::Convert(old).Entries;
    // Wins are cut to the 10 matches played, which leaves no match for draws or losses.
    EXPECT_EQ(sum(lines, &Entry::Wins), 10);
    EXPECT_EQ(sum(lines, &Entry::Draws) + sum(lines, &Entry::Losses), 0);
    // Goals and assists are limited to 255 a match and yellow cards to 11, while the negative
    // count of goals against becomes 0.
    EXPECT_EQ(sum(lines, &Entry::GoalsFor), 10 * 255);
    EXPECT_EQ(sum(lines, &Entry::GoalsAgainst), 0);
    EXPECT_EQ(sum(lines, &Entry::Assists), 10 * 255);
    EXPECT_EQ(sum(lines, &Entry::YellowCards), 10 * 11);

    old = {.totalMatch = INT_MAX, .matchWon = INT_MAX, .Goal = INT_MAX};
    old.totalTrophy.Add("offlineLeague", {.Iran_PermierLeague = INT_MAX, .Iran_Azadegan = INT_MAX});
    old.totalTrophy.Add("offlineKnockout", {.Iran_PermierLeague = INT_MAX, .Iran_Azadegan = INT_MAX});
    const auto largest = CareerStatsConverter::Convert(old).Entries;
    // The third entry is the cup: INT_MAX + INT_MAX titles stay at INT_MAX instead of wrapping
    // round.
    EXPECT_THAT(Map(largest, &Entry::Titles), ElementsAre(INT_MAX, INT_MAX, INT_MAX));
    for (int Entry::* field : {&Entry::Matches, &Entry::Wins, &Entry::GoalsFor}) {
        EXPECT_EQ(sum(largest, field), INT_MAX);
        EXPECT_TRUE(std::ranges::all_of(largest, [&](const Entry& line) { return line.*field >= 0; }));
    }
}

/// Titles by the thousand million share the totals out as a title or two of each would: none is lost or counted twice.
TEST(CareerMigration, TheLargestTitleCountsSplitTheLinesAsSmallOnesDo)
{
    // 2^30 fits an int but two of them make 2^31, one more than INT_MAX, so a sum of weights kept
    // in an int would overflow.
    constexpr int Half = 1 << 30;
    struct Case {
        const char* what;
        std::vector<int> titles;
        std::vector<int> matches, wins, goals;
        int fans;
    };
    // For three equal leagues 100 matches give 33 each and the first takes the odd one. Against
    // INT_MAX titles a single title earns a share that rounds to 0, yet its line stays and its
    // league still counts for the fans, hence 8650 as with two equal leagues. A third league adds
    // 1000.
    const Case cases[] = {
        {"two of the largest", {INT_MAX, INT_MAX}, {50, 50}, {30, 30}, {75, 75}, 8650},
        {"two of 2^30", {Half, Half}, {50, 50}, {30, 30}, {75, 75}, 8650},
        {"three of 2^30", {Half, Half, Half}, {34, 33, 33}, {20, 20, 20}, {50, 50, 50}, 9650},
        {"one large, one small", {INT_MAX, 1}, {100, 0}, {60, 0}, {150, 0}, 8650},
    };
    const auto older = [](const std::vector<int>& titles) {
        GameplayStruct old{.totalMatch = 100, .matchWon = 60, .Goal = 150};
        GameplayStruct_Trophies leagues;
        // The pointers follow the order in which the entries are expected back, so titles[i] can
        // be compared with line i. A case may name three leagues at most, or the loop below would
        // read past this array.
        int* const counts[] = {&leagues.English_PermierLeague, &leagues.Spain_Laliga, &leagues.Italy_SerieA};
        for (std::size_t line = 0; line < titles.size(); ++line)
            *counts[line] = titles[line];
        old.totalTrophy.Add("offlineLeague", leagues);
        return old;
    };
    for (const auto& [what, titles, matches, wins, goals, fans] : cases) {
        const UserCareerStats career = CareerStatsConverter::Convert(older(titles));
        EXPECT_EQ(Map(career.Entries, &Entry::Titles), titles) << what;
        EXPECT_EQ(Map(career.Entries, &Entry::Matches), matches) << what;
        EXPECT_EQ(Map(career.Entries, &Entry::Wins), wins) << what;
        EXPECT_EQ(Map(career.Entries, &Entry::GoalsFor), goals) << what;
        // The base, the 60 wins and the standing of each league that the lines name.
        EXPECT_EQ(FanbaseRules::Fanbase(career), fans) << what;
    }

    // The largest totals too: 2^31 - 1 matches split in two halves, the odd one taken back from the first.
    GameplayStruct largest{.totalMatch = INT_MAX};
    largest.totalTrophy.Add("offlineLeague", {.English_PermierLeague = INT_MAX, .Spain_Laliga = INT_MAX});
    EXPECT_THAT(Map(CareerStatsConverter::Convert(largest).Entries, &Entry::Matches), ElementsAre(Half - 1, Half));
}

} // namespace
