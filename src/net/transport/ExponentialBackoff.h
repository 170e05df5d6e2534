#pragma once

#include "engine/tasks/Wait.h"

namespace ExponentialBackoff {

/// The wait after a failed attempt, counted from 1. It doubles each time, and is jittered so that the phones that
/// lost the server together do not come back together.
Wait Delay(int attempt, float baseDelay, float maxDelay, std::stop_token token = {});

} // namespace ExponentialBackoff
