#pragma once

#include "events/rewards/RewardKinds.h"

/// The one way in which a reward that the server has granted reaches the account on the device.
namespace RewardApplication {

/// Applies the reward and shows the green toast. One that cannot be read changes nothing, shows the red toast of an
/// unreadable reply and gives false.
bool Apply(const GrantedReward& granted);

} // namespace RewardApplication
