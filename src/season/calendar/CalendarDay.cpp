/*
 * Words the date of a match day in Persian, as the name of its weekday and as digits, and picks
 * the user's own fixtures out of the day.
 */
#include "season/calendar/CalendarDay.h"

#include "engine/base/Lists.h"
#include "engine/time/PersianDate.h"

QString CalendarDay::DayName() const
{
    return PersianDayName(Date.WeekDay());
}

QString CalendarDay::ShortDate() const
{
    const PersianDate date = PersianDate::From(Date);
    return QString::asprintf("%04d/%02d/%02d", date.year, date.month, date.day);
}

std::vector<ScheduledMatch> CalendarDay::GetUserMatches() const
{
    return Filter(Matches, &ScheduledMatch::IsPlayer);
}
