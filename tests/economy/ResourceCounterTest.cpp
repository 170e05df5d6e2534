/*
 * Checks how the resource counters move towards new amounts, and how icons are found by name.
 */
#include "economy/counters/ResourceHelper.h"
#include "economy/counters/ResourceManager.h"
#include "support/Frames.h"

TEST(ResourceCounter, AGainWaitsForItsPopUpAndALossCountsAtOnce)
{
    ResourceManager counters;
    const QString& coins = counters.view.Coin.text;

    counters.Initialize({.coin = 999'999'999, .skillRa = 7});
    Frames::Pass(1.1);
    // The gain is still waiting at 1.1 seconds and complete by 2.3.
    EXPECT_EQ(coins, "00");
    Frames::Pass(1.2);
    EXPECT_EQ(coins, "999,999,999");
    EXPECT_EQ(counters.view.SkillRa.text, "07");

    counters.Initialize({.coin = 0});
    Frames::Pass(0.2);
    EXPECT_NE(coins, "999,999,999");
    // Reached within 1.1 seconds although the last target was 0, so it doesn't wait as the first
    // gain did.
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
