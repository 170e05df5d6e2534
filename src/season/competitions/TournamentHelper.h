#pragma once

#include "season/competitions/TournamentCompetition.h"

#include <QColor>

/// How tournaments and their stages are shown.
namespace TournamentHelper {

/// White for a tournament that has no colour of its own.
QColor GetTournamentColor(TournamentType type);

QString GetGroupName(int groupIndex);

/// The fixture's group, or its round of the bracket.
QString GetStageName(const CompactMatchData& match, const TournamentCompetition& competition);

} // namespace TournamentHelper
