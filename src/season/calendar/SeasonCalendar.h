#pragma once

#include "season/calendar/CalendarDay.h"

/// Every fixture of the season, sorted by kick-off and grouped into match days. Rounds that a competition adds later
/// appear with the next build, which also ends the life of the days that the lookups point at.
class SeasonCalendar {
public:
    void Build(const Competitions& competitions);

    const std::vector<ScheduledMatch>& GetAllMatches() const { return _allMatches; }
    const std::vector<CalendarDay>& GetAllMatchDays() const { return _days; }
    std::vector<ScheduledMatch> GetMatchesByCompetition(const Competition& competition) const;

    // Each is null when there is no such day.
    const CalendarDay* GetDay(DateTime date) const;
    const CalendarDay* GetNextMatchDay(DateTime afterDate) const;
    const CalendarDay* GetPreviousMatchDay(DateTime beforeDate) const;

private:
    std::vector<ScheduledMatch> _allMatches;
    std::vector<CalendarDay> _days;
};
