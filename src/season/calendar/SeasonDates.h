#pragma once

#include "engine/time/DateTime.h"
#include "season/competitions/Competition.h"
#include "season/competitions/SeasonPlan.h"

/// When a season's competitions kick off. The intervals spread their rounds over the weeks of the season's league,
/// which they know by its number of clubs alone, so that the game and the server date a season alike.
class SeasonDates {
public:
    /// The number of clubs of a season that has no league.
    static constexpr int NoLeague = 0;

    /// At 18:00, and never on the day of `now`.
    static DateTime NextFriday(DateTime now);

    /// At 20:00, and never on the day of `now`.
    static DateTime NextTuesday(DateTime now);

    /// The same on the game clock.
    static DateTime GetNextFriday();
    static DateTime GetNextTuesday();

    /// The first kick-off of a competition of a season made at `now`: the league's on the next Friday, the cup's its
    /// interval after that, and each tournament's its interval after the next Tuesday. `leagueTeamCount` is that of the
    /// league made before it. Raises an Error when the configuration has no format for the competition.
    static DateTime FirstKickOff(const SeasonPlan::Planned& planned, DateTime now, int leagueTeamCount);

    /// The number of clubs in the season's first league, or NoLeague.
    static int LeagueTeamCount(const Competitions& season);

    static int GetKnockoutIntervalDays(int totalTeam, int leagueTeamCount);

    /// Two legs take no longer than one, since every tie is played as a single fixture.
    static int GetTournamentIntervalDays(int bracketSize, int teamGroup, bool homeAndAway, bool bracketTwoLegs,
                                         int dayIndex, int leagueTeamCount);
};
