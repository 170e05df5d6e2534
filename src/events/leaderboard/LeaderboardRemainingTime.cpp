/*
 * Writes the line that tells how long the chosen board still runs. A period event stores the
 * period and refreshes the text at once, while a repeating timer keeps it current after the
 * Standing canvas is shown. Each refresh works out the reset afresh from the device clock, so no
 * remaining time is carried from tick to tick.
 */
#include "events/leaderboard/LeaderboardRemainingTime.h"

#include "core/util/Utilities.h"
#include "engine/tasks/Wait.h"
#include "engine/time/PersianDate.h"
#include "events/leaderboard/LeaderboardMenus.h"
#include "shell/navigation/CanvasManager.h"

LeaderboardRemainingTime::LeaderboardRemainingTime()
{
    Listen(LeaderboardPeriodTypeMenuManager::OnSelectLeaderPeriodType, &LeaderboardRemainingTime::ActiveTimer);
    Listen(CanvasManager::OnCanvasShown, [this](CanvasType type) {
        // Any other canvas stops the timer, so the text is not rebuilt for a hidden screen.
        if (type == CanvasType::Standing)
            _timer.Replace(Repeat(1, [this] { UpdateRemainingTime(); }));
        else
            _timer.Stop();
    });
}

DateTime LeaderboardRemainingTime::GetNextWeeklyReset(DateTime now)
{
    // Counting from the week's start keeps the result ahead of now: exactly three days into the
    // week, it lies four days off.
    return StartOfPersianWeek(now) + TimeSpan::Days(7);
}

DateTime LeaderboardRemainingTime::GetNextMonthlyReset(DateTime now)
{
    return PersianDate::From(now).FirstOfMonth(1).Midnight();
}

DateTime LeaderboardRemainingTime::GetNextSeasonalReset(DateTime now)
{
    return PersianDate::From(now).FirstOfSeason(1).Midnight();
}

void LeaderboardRemainingTime::ActiveTimer(LeaderPeriodType period)
{
    _period = period;
    UpdateRemainingTime();
}

void LeaderboardRemainingTime::UpdateRemainingTime()
{
    const DateTime now = DateTime::DeviceLocalNow();
    const auto until = [now](DateTime reset) {
        // Rounds down to whole seconds: 90.7 seconds left are passed on as 90.
        return Utilities::ConvertTimeToDay_Semi(std::floor((reset - now).TotalSeconds()));
    };
    if (_period == LeaderPeriodType::Weekly)
        view.remaining = "پایان هفته در: " + until(GetNextWeeklyReset(now));
    else if (_period == LeaderPeriodType::Monthly)
        view.remaining = "پایان ماه در: " + until(GetNextMonthlyReset(now));
    else
        view.remaining = "پایان فصل در: " + until(GetNextSeasonalReset(now));
}
