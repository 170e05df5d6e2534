#pragma once

#include "engine/tasks/Task.h"

/// Brings an account that an older version of the game stored up to date. A current one is left as it is.
namespace AccountRepairs {

/// Gives the squad the positions and uids that it lacks, and then migrates the pack data.
Task<> FixSmothing();

/// Turns the older pack chances into progress records. They are erased only once the server has the new records.
Task<> MigratePackDataIfNeeded();

} // namespace AccountRepairs
