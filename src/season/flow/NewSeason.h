#pragma once

#include "core/model/CompetitionEnums.h"
#include "engine/tasks/Task.h"
#include "season/competitions/Competition.h"
#include "season/competitions/SeasonPlan.h"

namespace NewSeason {

/// Puts a new season in the store: the league, its cup, the unlocked tournaments and, when it is on, the World Cup.
/// It spends the unlocks that it plays. False when the user has backed out of choosing a country. Then, and on an
/// error, the store and the unlocks are as they were.
Task<bool> Create(LeagueType league);

/// One competition of the season in that league, with its clubs drawn and its first rounds dated, and not stored.
/// Its dates are spread over the league among those made before it, which the plan makes first.
std::shared_ptr<Competition> Make(LeagueType league, const SeasonPlan::Planned& planned,
                                  const Competitions& madeBefore);

/// The whole plan, each dated by the league made first, and none stored.
Competitions MakeAll(LeagueType league, const std::vector<SeasonPlan::Planned>& plan);

} // namespace NewSeason
