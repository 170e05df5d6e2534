#pragma once

#include "season/calendar/ScheduledMatch.h"

/// The fixtures of one date, in kick-off order.
struct CalendarDay {
    DateTime Date;
    std::vector<ScheduledMatch> Matches;

    QString DayName() const;

    /// "yyyy/MM/dd" in the Persian calendar.
    QString ShortDate() const;

    bool HasMatches() const { return !Matches.empty(); }
    std::vector<ScheduledMatch> GetUserMatches() const;
};
