/*
 * Keeps the configured rewards and finds them by competition type, then by sub-type. Both getters
 * hand out references into rewardsData, so none should be held across another Initialize.
 */
#include "season/reference/GameplayRewardsDataHolder.h"

#include "core/config/GameConfig.h"
#include "engine/base/Lists.h"

void GameplayRewardsDataHolder::Initialize(const GameConfig& config)
{
    rewardsData = config.gameplayReward.Entries<std::vector<GameplayRewardDto>>();
}

const GameplayRewardIngame& GameplayRewardsDataHolder::IngameRewards(CompetitionType type, const QString& subType)
{
    return Rewards(type, subType).ingame;
}

const GameplayRewardFinish& GameplayRewardsDataHolder::FinishRewards(CompetitionType type, const QString& subType)
{
    return Rewards(type, subType).finish;
}

const GameplayRewardDto& GameplayRewardsDataHolder::Rewards(CompetitionType type, const QString& subType)
{
    // At raises for a missing type; the throw below covers a type that is present but lacks this
    // sub-type.
    if (const auto* rewards = FindBy(rewardsData.At(EnumName(type)), &GameplayRewardDto::type, subType))
        return *rewards;
    throw Error("gameplayReward/" + EnumName(type) + " has no entry '" + subType + "'");
}
