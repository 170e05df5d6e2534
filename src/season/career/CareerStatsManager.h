#pragma once

#include "core/model/Career.h"
#include "season/calendar/ScheduledMatch.h"

/// Keeps the account's career record: its results and honours in each competition, and the tournaments it has unlocked.
namespace CareerStatsManager {

UserCareerStats& Stats();

/// Redraws the career view. The record itself is stored with the account.
void Save();

CompetitionStatEntry& GetOrCreateEntry(const QString& competitionId, CompetitionType type);

/// Counts an ended fixture of the user, and ignores any other.
void AddMatchStats(const ScheduledMatch& match);

/// Counts the title, the awards and the unlock that the user has earned in a finished competition.
void AddCompetitionHonors(const Competition& competition);

} // namespace CareerStatsManager
