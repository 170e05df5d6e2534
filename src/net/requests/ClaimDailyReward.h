#pragma once

#include "core/model/Resources.h"
#include "engine/tasks/Task.h"

#include <optional>

/// Claims the day's login reward.
class ClaimDailyReward {
public:
    /// The wallet after the claim.
    static Task<std::optional<ResourceCollection>> Request();
};
