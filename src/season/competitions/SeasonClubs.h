#pragma once

#include "core/model/CompetitionEnums.h"
#include "season/reference/TeamArray.h"

/// The clubs, or nations, that a new competition puts beside the user's: the game draws a season by this, and the
/// server holds a season that it is sent to it.
namespace SeasonClubs {

using Clubs = std::vector<TeamData>;

/// The user plays as `userTeam`, the club's id or in the World Cup the nation's, which is never a rival: the user
/// takes its place where a competition lists it.

/// The league's clubs but the user's own, or but its last when the user's is not among them.
Clubs LeagueRivals(LeagueType league, const QString& userTeam);

/// Those of the league first, and those of other leagues when it has too few: `size` − 1 of them if there are enough.
Clubs CupRivals(LeagueType league, int size, const QString& userTeam);

/// The strongest that the tournament admits, `maxTeams` − 1 of them if there are enough.
Clubs TournamentRivals(TournamentType tournament, int maxTeams, const QString& userTeam);

} // namespace SeasonClubs
