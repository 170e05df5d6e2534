/*
 * Finds the calendar period around a moment by moving it to Iranian time, working between local
 * midnights there, and moving both ends back.
 */
#include "server/content/Period.h"

#include "engine/time/PersianDate.h"

namespace {

constexpr TimeSpan IranOffset = TimeSpan::Hours(3.5);

Period OfDays(DateTime start, int days)
{
    const TimeSpan length = TimeSpan::Days(days);
    // Week starts lie exactly seven days apart, so the quotient grows by one even where the
    // division leaves a remainder.
    return {start, start + length, static_cast<int>(start.ticks / length.ticks)};
}

Period OfMonths(PersianDate first, int months)
{
    // Month 4 of 1403 gives 1403 * 12 + 3 = 16839, and its season 16839 / 3 = 5613.
    return {first.Midnight(), first.FirstOfMonth(months).Midnight(), (first.year * 12 + first.month - 1) / months};
}

Period InIran(DateTime moment, PeriodKind kind)
{
    switch (kind) {
    case PeriodKind::Day:
        return OfDays(moment.Date(), 1);
    case PeriodKind::Week:
        return OfDays(StartOfPersianWeek(moment), 7);
    case PeriodKind::Month:
        return OfMonths(PersianDate::From(moment).FirstOfMonth(), 1);
    case PeriodKind::Season:
        break;
    }
    return OfMonths(PersianDate::From(moment).FirstOfSeason(), 3);
}

} // namespace

Period Period::Around(DateTime moment, PeriodKind kind)
{
    const Period local = InIran(moment + IranOffset, kind);
    return {local.start - IranOffset, local.end - IranOffset, local.index};
}
