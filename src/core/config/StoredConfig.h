#pragma once

#include "core/config/GameConfig.h"

/// The configuration that the game last received. The features know it as `ConfigManager::file`.
inline GameConfig storedConfig;
