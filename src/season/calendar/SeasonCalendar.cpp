/*
 * Flattens the fixtures of all competitions into one list, sorts it by kick-off and cuts it into
 * days. The day lookups search the result of the last Build, and rely on its days standing in
 * ascending order with each date there once.
 */
#include "season/calendar/SeasonCalendar.h"

#include "engine/base/Lists.h"

void SeasonCalendar::Build(const Competitions& competitions)
{
    std::vector<ScheduledMatch> matches;
    for (const auto& competition : competitions) {
        // The index is taken before the sort, since afterwards a fixture's place in the list no
        // longer tells its place in the competition.
        for (int index = 0; index < Count(competition->Matches); ++index)
            matches.push_back({competition, competition->Matches[index], index});
    }
    _allMatches = SortedBy(std::move(matches), &ScheduledMatch::KickOff);

    _days.clear();
    for (const ScheduledMatch& match : _allMatches) {
        const DateTime date = match.KickOff().Date();
        // After the sort the fixtures of one date stand together, so comparing with the last day
        // is enough to keep each date to a single day.
        if (_days.empty() || _days.back().Date != date)
            _days.push_back({.Date = date});
        _days.back().Matches.push_back(match);
    }
}

std::vector<ScheduledMatch> SeasonCalendar::GetMatchesByCompetition(const Competition& competition) const
{
    return Filter(_allMatches, [&](const ScheduledMatch& match) { return match.Competition->Id == competition.Id; });
}

const CalendarDay* SeasonCalendar::GetDay(DateTime date) const
{
    return FindBy(_days, &CalendarDay::Date, date.Date());
}

const CalendarDay* SeasonCalendar::GetNextMatchDay(DateTime afterDate) const
{
    // The days ascend, so the first later one is also the nearest.
    return FindIf(_days, [&](const CalendarDay& day) { return day.Date > afterDate.Date(); });
}

const CalendarDay* SeasonCalendar::GetPreviousMatchDay(DateTime beforeDate) const
{
    // This finds the first day on or after the date, so the day before it is the latest earlier
    // one. At the beginning of the list there is nothing to step back to.
    const auto notEarlier = std::ranges::lower_bound(_days, beforeDate.Date(), {}, &CalendarDay::Date);
    return notEarlier == _days.begin() ? nullptr : &*std::prev(notEarlier);
}
