/*
 * Translates reward kinds into the game's resource and staff types, and rewards between their
 * promised and granted forms.
 */
#include "events/rewards/RewardKinds.h"

#include "engine/base/Lists.h"

std::optional<ResourceType> RewardKinds::ResourceOf(RewardType type)
{
    // By name, because the two enumerations differ in order.
    return type == RewardType::AToken ? ResourceType::AnalyzeToken : EnumParser<ResourceType>::TryParse(EnumName(type));
}

std::optional<StaffType> RewardKinds::StaffOf(RewardType type)
{
    return EnumParser<StaffType>::TryParse(EnumName(type));
}

RewardModel RewardKinds::Picked(const RewardDto& reward, int pick)
{
    // A `pick` outside the list, as with an empty `itemsId`, gives an empty id and not an error.
    return {reward.Type(), reward.amount, HasIndex(reward.itemsId, pick) ? reward.itemsId[pick] : QString()};
}

RewardDto RewardKinds::ToDto(const RewardModel& reward)
{
    return {.type = EnumName(reward.type), .amount = reward.amount, .itemsId = {reward.rewardId}};
}
