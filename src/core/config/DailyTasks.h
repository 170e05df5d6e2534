#pragma once

#include "core/config/ConfigEntries.h"
#include "core/config/GameConfig.h"

namespace DailyTasks {

/// The tasks that are switched on, in the configuration's order. A missing or empty entry means none.
std::vector<TaskModel> Active(const GameConfig& config);

} // namespace DailyTasks
