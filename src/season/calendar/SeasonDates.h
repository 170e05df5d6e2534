#pragma once

#include "engine/time/DateTime.h"
#include "season/competitions/Competition.h"

/// When a season's competitions kick off. The intervals spread their rounds over the weeks of the season's league,
/// which they know by its number of clubs alone, so that the game and the server date a season alike.
class SeasonDates {
public:
    /// The number of clubs of a season that has no league.
    static constexpr int NoLeague = 0;

    /// At 18:00, and never today.
    static DateTime GetNextFriday();

    /// At 20:00, and never today.
    static DateTime GetNextTuesday();

    /// The number of clubs in the season's first league, or NoLeague.
    static int LeagueTeamCount(const Competitions& season);

    static int GetKnockoutIntervalDays(int totalTeam, int leagueTeamCount);

    /// Two legs take no longer than one, since every tie is played as a single fixture.
    static int GetTournamentIntervalDays(int bracketSize, int teamGroup, bool homeAndAway, bool bracketTwoLegs,
                                         int dayIndex, int leagueTeamCount);
};
