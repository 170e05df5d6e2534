#pragma once

#include "core/model/Resources.h"
#include "engine/tasks/Task.h"
#include "season/calendar/ScheduledMatch.h"

/// One match day, from its kick-offs to its upload: the user's fixture, and every computer fixture that is due by
/// then. Another fixture of the user on the same date waits for a day of its own.
class MatchDayRun {
public:
    explicit MatchDayRun(ScheduledMatch userMatch) : _userMatch(std::move(userMatch)) {}

    /// Settles the computer fixtures up to that date at once. Returns the competitions that had any.
    static Competitions SimulateMatches(DateTime lastDate);

    /// True when the server has taken the day.
    Task<bool> Play();

    /// The competition whose end is to be announced: the last that this day has finished, if any.
    std::shared_ptr<Competition> finishedComp;

private:
    Task<> PlayUserMatch();
    Task<> Settle(Competitions touched);
    void Reward(const std::shared_ptr<Competition>& finished);
    Task<> PlayOutSeason();

    ScheduledMatch _userMatch;
    std::optional<ResourceCollection> _finishRewards;
    int _placePoints = 0;
};
