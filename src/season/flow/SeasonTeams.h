#pragma once

#include "core/model/CompetitionEnums.h"
#include "season/competitions/CompetitionTeamShell.h"

/// Fills a new competition with teams, the user's first. Each call makes fresh shells, so a club that plays in two
/// competitions has a formation and players of its own in each.
namespace SeasonTeams {

/// The league's clubs, where the user takes the place of their own club if it is listed, or else of the last.
TeamShells GenerateTeamShells(LeagueType league);

/// The league's first clubs, and those of other leagues when it has too few.
TeamShells GenerateCupTeamShells(LeagueType selectedLeague, int targetSize);

/// The strongest clubs, or nations, that the tournament admits.
TeamShells GenerateTournamentTeams(int maxTeams, TournamentType tournament);

} // namespace SeasonTeams
