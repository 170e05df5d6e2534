#pragma once

#include "season/competitions/Competition.h"

/// How a competition's teams are named and pictured. At the World Cup they are nations.
namespace TeamDisplayHelper {

QString GetTeamName(const CompetitionTeamShell& team, bool isFifaWorldCup);

/// "?" for no id, and the id itself for a team that is not in the competition, which may be null.
QString GetTeamName(const Competition* competition, const QString& teamUniqueId);

/// The key of the nation's flag or of the club's crest.
QString GetTeamIcon(const CompetitionTeamShell& team, bool isFifaWorldCup);

} // namespace TeamDisplayHelper
