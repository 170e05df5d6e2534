#pragma once

#include "core/config/GameConfig.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"

/// Fetches the game's configuration and sets the clock, in that order, before anything else can start.
class GetGameConfig {
public:
    static inline Event<> OnRequest;

    /// A listener that cannot use the configuration raises an error, which is reported and fails the request.
    static inline Event<const GameConfig&> OnResponse;
    static inline Event<> OnResponseFailed;

    static Task<> TryToGetGameConfig();
};
