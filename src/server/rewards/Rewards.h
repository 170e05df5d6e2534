#pragma once

#include "events/rewards/RewardKinds.h"
#include "server/store/Account.h"

/// How the server pays what it has promised.
namespace Rewards {

/// Refuses a card that the squad has no room for. A special reward is handed over outside the game, and changes
/// nothing.
GrantedReward Pay(Account& account, const RewardModel& reward);

/// For checking content at start-up: an error unless the kind is known, and every card or member of staff exists.
void Check(const RewardDto& reward);

} // namespace Rewards
