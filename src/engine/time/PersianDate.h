#pragma once

#include "engine/time/DateTime.h"

/// A day of the Persian (solar hijri) calendar.
struct PersianDate {
    int year = 1;
    int month = 1;
    int day = 1;

    static PersianDate From(DateTime moment);

    /// The first day of the month that lies this many months on.
    PersianDate FirstOfMonth(int monthsLater = 0) const;

    /// The first day of the season (months 1, 4, 7 and 10) that lies this many seasons on.
    PersianDate FirstOfSeason(int seasonsLater = 0) const;

    DateTime Midnight() const;
    QString MonthName() const;

    bool operator==(const PersianDate&) const = default;
};

QString PersianDayName(DayOfWeek day);

/// Midnight of the Saturday that begins the moment's week.
DateTime StartOfPersianWeek(DateTime moment);
