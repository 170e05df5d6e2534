/*
 * Maps moments to days of Qt's Jalali calendar and back, and finds where months, seasons and weeks
 * begin. Season starts are reduced to month arithmetic, and Midnight turns a day into a moment
 * again.
 */
#include "engine/time/PersianDate.h"

#include <QCalendar>

#include <array>

namespace {

constexpr int MonthsPerYear = 12;
constexpr int MonthsPerSeason = 3;

QCalendar Jalali()
{
    return QCalendar(QCalendar::System::Jalali);
}

} // namespace

PersianDate PersianDate::From(DateTime moment)
{
    const auto parts = Jalali().partsFromDate(moment.ToDate());
    return parts.isValid() ? PersianDate{parts.year, parts.month, parts.day} : PersianDate{};
}

PersianDate PersianDate::FirstOfMonth(int monthsLater) const
{
    // Counting months from 0 lets the year carry: month 11 of 1403 plus 2 is 16848, which is month
    // 1 of 1404.
    const int months = year * MonthsPerYear + month - 1 + monthsLater;
    return {months / MonthsPerYear, months % MonthsPerYear + 1, 1};
}

PersianDate PersianDate::FirstOfSeason(int seasonsLater) const
{
    // Month 5 is 1 past its season's start, so one season later is 3 - 1 = 2 months on, month 7.
    return FirstOfMonth(seasonsLater * MonthsPerSeason - (month - 1) % MonthsPerSeason);
}

DateTime PersianDate::Midnight() const
{
    return DateTime::FromDate(Jalali().dateFromParts(year, month, day));
}

QString PersianDate::MonthName() const
{
    static constexpr std::array Names{"فروردین", "اردیبهشت", "خرداد", "تیر", "مرداد", "شهریور",
                                      "مهر",     "آبان",     "آذر",   "دی",  "بهمن",  "اسفند"};
    return Names.at(month - 1);
}

QString PersianDayName(DayOfWeek day)
{
    static constexpr std::array Names{"یکشنبه", "دوشنبه", "سه‌شنبه", "چهارشنبه", "پنجشنبه", "جمعه", "شنبه"};
    return Names.at(static_cast<std::size_t>(day));
}

DateTime StartOfPersianWeek(DateTime moment)
{
    // Saturday, 6, gives 0 and Friday, 5, gives 6.
    const int daysSinceSaturday = (static_cast<int>(moment.WeekDay()) + 1) % 7;
    return moment.Date() - TimeSpan::Days(daysSinceSaturday);
}
