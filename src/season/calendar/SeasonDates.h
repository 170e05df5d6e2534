#pragma once

#include "engine/time/DateTime.h"

/// When a season's competitions kick off. The intervals spread their rounds over the weeks of the active league.
class SeasonDates {
public:
    /// At 18:00, and never today.
    static DateTime GetNextFriday();

    /// At 20:00, and never today.
    static DateTime GetNextTuesday();

    static int GetKnockoutIntervalDays(int totalTeam);

    /// Two legs take no longer than one, since every tie is played as a single fixture.
    static int GetTournamentIntervalDays(int bracketSize, int teamGroup, bool homeAndAway, bool bracketTwoLegs,
                                         int dayIndex);
};
