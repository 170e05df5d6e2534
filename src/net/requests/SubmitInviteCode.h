#pragma once

#include "core/model/Resources.h"
#include "engine/tasks/Task.h"

#include <optional>

/// Sends a friend's invite code.
class SubmitInviteCode {
public:
    /// The wallet with the reward in it.
    static Task<std::optional<ResourceCollection>> Request(QString code);
};
