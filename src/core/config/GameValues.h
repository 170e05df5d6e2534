#pragma once

#include "core/config/GameConfig.h"
#include "core/config/GameValuesParser.h"
#include "engine/base/Event.h"

/// The game-wide tuning values. All are 0 or empty until the first configuration has been read.
struct GameValues : GameValuesParser {
    static inline Event<> OnDataReady;

    /// The minutes that an analysis takes.
    int analyzeTimer = 0;

    static const GameValues& Get();

    /// Replaces all the values, or raises an error and replaces none.
    static void Initialize(const GameConfig& config);
};
