/*
 * Keeps a single line of text up to date with the time left on the chosen leaderboard. The period
 * comes from the period menu's event, and a timer held as a member drives the refresh.
 */
#pragma once

#include "core/model/EventEnums.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/time/DateTime.h"

/// The time until the chosen board closes, by the device's own clock.
class LeaderboardRemainingTime : public SceneSingleton<LeaderboardRemainingTime> {
public:
    struct View {
        QString remaining;
    } view;

    LeaderboardRemainingTime();

    // The reset functions take the current moment as a parameter, so they work without an
    // instance.
    static DateTime GetNextWeeklyReset(DateTime now);
    static DateTime GetNextMonthlyReset(DateTime now);
    static DateTime GetNextSeasonalReset(DateTime now);

private:
    void ActiveTimer(LeaderPeriodType period);
    void UpdateRemainingTime();

    LeaderPeriodType _period = LeaderPeriodType::Weekly;
    TaskScope _timer;
};

BOOST_DESCRIBE_STRUCT(LeaderboardRemainingTime::View, (), (remaining))
BOOST_DESCRIBE_STRUCT(LeaderboardRemainingTime, (), ())
