#pragma once

#include "engine/base/Error.h"
#include "season/calendar/SeasonDates.h"
#include "season/competitions/KnockoutCompetition.h"
#include "season/competitions/LeagueCompetition.h"
#include "season/competitions/TournamentCompetition.h"

/// Small competitions whose teams are called "A", "B" and so on, and whose results the test writes itself.
namespace SampleCompetitions {

/// A Friday at 18:00.
DateTime Start();

TeamShells Teams(int count);

std::shared_ptr<LeagueCompetition> League(int teamCount, LeagueType type = LeagueType::Iran_Azadegan);
std::shared_ptr<KnockoutCompetition> Cup(int teamCount);
std::shared_ptr<TournamentCompetition> Tournament(GroupStageConfig groups = {}, int bracketSize = 16, int seed = 0);

void End(CompactMatchData& match, int homeGoals, int awayGoals);

/// Ends every open fixture 1-0, to the side that comes first in `Teams`.
void EndOpenMatches(Competition& competition);

/// The same, round after round.
void PlayOut(Competition& competition);

/// The fixtures as "A-B D-C".
QString Pairs(const Fixtures& matches);

} // namespace SampleCompetitions
