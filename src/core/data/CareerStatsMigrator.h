#pragma once

#include "engine/tasks/Task.h"

/// Gives an older account the career that CareerStatsConverter makes of its totals.
namespace CareerStatsMigrator {

/// Stores and uploads the user's lines, unless the career already has some.
Task<> TryMigrate();

} // namespace CareerStatsMigrator
