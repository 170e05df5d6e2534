/*
 * Writes two career entries straight into the statistics, saves them and checks the sums and
 * trophy texts that the account screen makes of them.
 */
#include "season/career/CareerStatsManager.h"
#include "support/Journey.h"

namespace {

TEST_F(Journey, TheCareerAddsUpItsLinesAndCountsTheTitlesOfEachTrophy)
{
    LaunchWithClub();
    CareerStatsManager::Stats().Entries = {
        {.CompetitionId = "Iran_Azadegan", .Matches = 60, .Wins = 60, .GoalsFor = 118, .Titles = 2},
        {.CompetitionId = "StarsCup", .Type = CompetitionType::Knockout, .Matches = 7, .Wins = 7, .Titles = 1},
    };
    CareerStatsManager::Save();

    Tap("to-Account");
    Tap("tab-Achievements");
    Screenshot("career");
    // Wins are added across both entries, 60 in the league and 7 in the cup.
    EXPECT_TRUE(TextOf("career").contains("تعداد برد: 67"));
    EXPECT_EQ(TextOf("trophy", 9), "لیگ آزادگان 2");

    Tap("tab-cups");
    EXPECT_EQ(CountOf("trophy"), 9);
    EXPECT_EQ(TextOf("trophy"), "جام حذفی ستارگان 1");
}

} // namespace
