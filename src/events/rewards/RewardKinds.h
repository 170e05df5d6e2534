#pragma once

#include "core/model/ClubEnums.h"
#include "core/model/ResourceType.h"
#include "events/RewardDto.h"
#include "net/records/RewardRecords.h"

/// The reply to a promo code or an inbox claim. Its text is the JSON of the wallet, of a GrantedPlayer or of a
/// GrantedStaff, as the kind requires.
using GrantedReward = std::pair<RewardType, QString>;
/// The card's id in the database, and the uid of the user's copy.
using GrantedPlayer = std::pair<QString, std::int64_t>;
/// The member's id, and the matches added to his contract.
using GrantedStaff = std::pair<QString, int>;

/// What each kind of reward stands for, for the game and the server alike.
namespace RewardKinds {

std::optional<ResourceType> ResourceOf(RewardType type);
std::optional<StaffType> StaffOf(RewardType type);

/// What is granted of a promise when the entry `pick` of its `itemsId` is taken.
RewardModel Picked(const RewardDto& reward, int pick = 0);
RewardDto ToDto(const RewardModel& reward);

} // namespace RewardKinds
