#include "economy/counters/ResourceHelper.h"
#include "economy/counters/ResourceManager.h"
#include "support/Frames.h"

TEST(ResourceCounter, TheFirstBalanceShowsAsItIsAGainWaitsForItsPopUpAndALossCountsAtOnce)
{
    ResourceManager counters;
    const QString& coins = counters.view.Coin.text;
    EXPECT_EQ(coins, "");

    // What the wallet holds, with no count up from zero and no leading zero.
    counters.Initialize({.coin = 150, .skillRa = 7});
    EXPECT_EQ(coins, "150");
    EXPECT_EQ(counters.view.SkillRa.text, "7");
    EXPECT_EQ(counters.view.Gem.text, "0");

    counters.Initialize({.coin = 999'999'999});
    Frames::Pass(1.1);
    EXPECT_EQ(coins, "150");
    Frames::Pass(1.2);
    EXPECT_EQ(coins, "999,999,999");

    counters.Initialize({.coin = 0});
    Frames::Pass(0.2);
    EXPECT_NE(coins, "999,999,999");
    counters.Initialize({.coin = 1234});
    Frames::Pass(1.1);
    EXPECT_EQ(coins, "1,234");
}

TEST(ResourceCounter, IconsAreFoundByResourceAndRewardNames)
{
    EXPECT_EQ(ResourceHelper::GetIcon("coin"), "icons/Coin");
    EXPECT_EQ(ResourceHelper::GetIcon("AToken"), "icons/AnalyzeToken");
    EXPECT_EQ(ResourceHelper::GetIcon(""), "");
}
