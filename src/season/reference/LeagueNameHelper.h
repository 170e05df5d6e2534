#pragma once

#include "core/model/CompetitionEnums.h"

#include <QString>

/// The Persian names of the competitions.
namespace LeagueNameHelper {

// Each is "None" for a competition that the user cannot play.
QString GetLeagueName(LeagueType league);
QString GetCupName(CupType cup);
QString GetTournamentName(TournamentType tournament);

/// The league's name in the league modes and its cup's in the others; empty when it has none.
QString GetName(LeagueType league, LeagueMode mode);

/// Raises an Error when the sub-type names no competition of that type.
QString Get(CompetitionType type, const QString& subType);

} // namespace LeagueNameHelper
