#pragma once

#include "core/model/CompetitionEnums.h"
#include "season/reference/TeamArray.h"

/// The clubs, or nations, that a new competition puts beside the user's: the game draws a season by this, and the
/// server holds a season that it is sent to it.
namespace SeasonClubs {

using Clubs = std::vector<TeamData>;

/// The league's clubs but its last, who makes room for the user.
Clubs LeagueRivals(LeagueType league);

/// Those of the league first, and those of other leagues when it has too few: `size` − 1 of them if there are enough.
Clubs CupRivals(LeagueType league, int size);

/// The strongest that the tournament admits, `maxTeams` − 1 of them if there are enough. In the World Cup the user
/// plays for `userNation`, which is no rival then.
Clubs TournamentRivals(TournamentType tournament, int maxTeams, const QString& userNation);

} // namespace SeasonClubs
