#pragma once

#include <QString>

/// The arithmetic and the round names of a bracket.
namespace KnockoutHelper {

/// Raises an Error unless that many teams can be paired all the way to a final.
void CheckBracketSize(int teamCount);

int GetRoundCount(int teamCount);

/// Named after the number of teams that are still in it.
QString GetRoundName(int currentRound, int initialTeamCount);

} // namespace KnockoutHelper
