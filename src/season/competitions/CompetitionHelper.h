#pragma once

#include "season/calendar/ScheduledMatch.h"

/// The labels of competitions and their fixtures.
namespace CompetitionHelper {

/// The fixture's week, group or round.
QString GetSubTypeName(const ScheduledMatch& match);

QString GetCompetitionName(CompetitionType type);

} // namespace CompetitionHelper
