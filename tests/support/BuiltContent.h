#pragma once

#include "core/config/GameConfig.h"

/// The built content, for tests that need the real world but no server.
namespace BuiltContent {

/// The configuration as the server would send it now.
GameConfig Config();

/// Fills `GameValues`, the booster and skill catalogues and the players database from it, and returns it.
GameConfig Load();

} // namespace BuiltContent
