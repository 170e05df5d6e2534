#pragma once

#include "core/model/CompetitionEnums.h"
#include "engine/tasks/Task.h"

namespace NewSeason {

/// Puts a new season in the store: the league, its cup, the unlocked tournaments and, when it is on, the World Cup.
/// It spends the unlocks that it plays. On an error the store and the unlocks are as they were.
Task<> Create(LeagueType league);

} // namespace NewSeason
