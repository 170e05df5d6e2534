#pragma once

#include "core/model/Resources.h"
#include "engine/tasks/Task.h"

/// Buys experience with training tokens, a point for a token.
namespace UpgradePlayerController {

/// Adds it to the owned card once the server has taken the payment, and gives the wallet for the caller to apply.
/// When that is nothing, nothing has changed and the user has been told why.
Task<std::optional<ResourceCollection>> BuyExperience(std::int64_t uid, int totalXP);

} // namespace UpgradePlayerController
