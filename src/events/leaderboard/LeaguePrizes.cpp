/*
 * Looks up a league's configured gem amounts for a period and wraps each one as a Gem reward.
 */
#include "events/leaderboard/LeaguePrizes.h"

#include "engine/base/Lists.h"
#include "season/reference/TeamDataHolder.h"

std::vector<RewardDto> LeaguePrizes(LeagueType league, LeaderPeriodType period)
{
    const TeamArray* data = TeamDataHolder::teamData.Find(EnumName(league));
    if (!data)
        return {};
    const TeamArray_LeaderboardRewards& rewards = data->leaderboardRewards;
    const std::vector<int>& gems = period == LeaderPeriodType::Weekly    ? rewards.Weekly
                                   : period == LeaderPeriodType::Monthly ? rewards.Monthly
                                                                         : rewards.Lifetime;
    // The order is kept, so the index is the place less one: {50, 30} gives 50 gems for first
    // place and 30 for second.
    return Map(gems, [](int amount) { return RewardDto{.type = EnumName(RewardType::Gem), .amount = amount}; });
}
