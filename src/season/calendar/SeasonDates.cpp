/*
 * Works out when competitions kick off. FirstKickOff takes the next Friday or Tuesday as its base
 * and, except for the league, adds an interval that shares the league's weeks among the
 * competition's rounds. Only the two functions without a parameter read the game clock; the others
 * work from the `now` or the numbers that they are given.
 */
#include "season/calendar/SeasonDates.h"

#include "core/util/Utilities.h"
#include "engine/base/Lists.h"
#include "season/competitions/KnockoutHelper.h"
#include "season/reference/CompetitionConfigManager.h"

namespace {

constexpr int DaysInWeek = 7;
constexpr int LeagueKickOffHour = 18;
constexpr int TournamentKickOffHour = 20;
constexpr int FallbackIntervalDays = 21;

// Shortening the intervals moves most rounds off the league's weekday.
constexpr int CupShiftDays = -8;
constexpr int TournamentShiftDays = -2;

DateTime Next(DayOfWeek weekday, int hour, DateTime now)
{
    // Counting starts from tomorrow, so the current day can never be the answer. On a Friday
    // tomorrow is Saturday, the distance to Friday is 6 days, and the result is the Friday a week
    // later.
    const DateTime tomorrow = now.Date() + TimeSpan::Days(1);
    // Adding a week before the remainder keeps the distance between 0 and 6 when the weekday's
    // number is below tomorrow's.
    const int days = (static_cast<int>(weekday) - static_cast<int>(tomorrow.WeekDay()) + DaysInWeek) % DaysInWeek;
    return tomorrow + TimeSpan::Days(days) + TimeSpan::Hours(hour);
}

int IntervalDays(int rounds, int shiftDays, int leagueTeamCount)
{
    // The test on the rounds also keeps the division below from dividing by zero.
    if (leagueTeamCount == SeasonDates::NoLeague || rounds < 1)
        return FallbackIntervalDays;
    // Every club meets every other twice, so 20 clubs need 38 weeks. Over 5 rounds the whole
    // division gives 7 weeks, or 49 days, and the cup's shift of -8 leaves 41.
    const int leagueWeeks = 2 * leagueTeamCount - 2;
    return DaysInWeek * (leagueWeeks / rounds) + shiftDays;
}

} // namespace

DateTime SeasonDates::NextFriday(DateTime now)
{
    return Next(DayOfWeek::Friday, LeagueKickOffHour, now);
}

DateTime SeasonDates::NextTuesday(DateTime now)
{
    return Next(DayOfWeek::Tuesday, TournamentKickOffHour, now);
}

DateTime SeasonDates::GetNextFriday()
{
    return NextFriday(Utilities::GetCurTime());
}

DateTime SeasonDates::GetNextTuesday()
{
    return NextTuesday(Utilities::GetCurTime());
}

DateTime SeasonDates::FirstKickOff(const SeasonPlan::Planned& planned, DateTime now, int leagueTeamCount)
{
    if (planned.type == CompetitionType::League)
        return NextFriday(now);
    const CompetitionConfigDto& format = CompetitionConfigManager::Format(planned.type, planned.subType);
    if (planned.type == CompetitionType::Knockout)
        return NextFriday(now) + TimeSpan::Days(GetKnockoutIntervalDays(format.BracketSize, leagueTeamCount));
    // The number of groups stands where the tournament's own rounds count the clubs of a group.
    return NextTuesday(now) +
           TimeSpan::Days(GetTournamentIntervalDays(format.BracketSize, format.NumberOfGroups, format.HomeAndAway,
                                                    format.BracketTwoLegged, planned.dayIndex, leagueTeamCount));
}

int SeasonDates::LeagueTeamCount(const Competitions& season)
{
    // The league has to be in the list already: until then the season counts as one without a
    // league, and the intervals fall back to the fixed number of days.
    const auto* league = FindBy(season, &Competition::Type, CompetitionType::League);
    return league ? Count((*league)->Teams) : NoLeague;
}

int SeasonDates::GetKnockoutIntervalDays(int totalTeam, int leagueTeamCount)
{
    return IntervalDays(KnockoutHelper::GetRoundCount(totalTeam), CupShiftDays, leagueTeamCount);
}

int SeasonDates::GetTournamentIntervalDays(int bracketSize, int teamGroup, bool homeAndAway, bool, int dayIndex,
                                           int leagueTeamCount)
{
    // A teamGroup of 4 with homeAndAway gives 3 * 2 = 6 matchdays, and the rounds of the bracket
    // come on top.
    const int groupMatchdays = (teamGroup - 1) * (homeAndAway ? 2 : 1);
    // The dayIndex moves the start by whole days, so tournaments of one format start as far apart
    // as their indexes. The fallback interval ignores this shift.
    return IntervalDays(groupMatchdays + KnockoutHelper::GetRoundCount(bracketSize), dayIndex + TournamentShiftDays,
                        leagueTeamCount);
}
