#include "season/aftermatch/SeasonRewards.h"

#include "season/reference/GameplayRewardsDataHolder.h"
#include "support/SampleCompetitions.h"

namespace {

TEST(SeasonRewards, AFinalPlacePaysItsEntryOrTheLastAndNothingWhenNoneIsConfigured)
{
    const auto league = SampleCompetitions::League(4);
    const auto rewardOf = [&](const QString& team) {
        const auto [gem, ttoken] = SeasonRewards::SetFinishLeagueRewardss(*league, team);
        return std::pair(gem, ttoken);
    };
    GameplayRewardsDataHolder::rewardsData["League"] = {{.type = league->SubType(), .finish = {{0, 30, 20}, {}}}};
    EXPECT_EQ(rewardOf("A"), std::pair(0, 0));

    league->IsFinished = true;
    EXPECT_EQ(rewardOf("A"), std::pair(30, 0));
    EXPECT_EQ(rewardOf("D"), std::pair(20, 0));

    GameplayRewardsDataHolder::rewardsData["League"].clear();
    EXPECT_EQ(rewardOf("A"), std::pair(0, 0));
}

} // namespace
