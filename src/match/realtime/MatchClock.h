#pragma once

#include "match/realtime/MatchSystem.h"

/// Counts the match time, and takes over from the play at half-time, for extra time and for the shoot-out.
class MatchClock : public MatchSystem {
public:
    using MatchSystem::MatchSystem;

    Task<> RunMatchClockAsync(std::stop_token token);

    /// The time on display: a half shows 45 minutes and a half of extra time 15, however long they really last.
    float MatchTimeSeconds() const;

    bool IsExtraTime() const { return _currentHalf > RegularHalves; }
    /// Whether the sides are resting between two halves.
    bool IsOnBreak() const { return sim.isHalftime && _currentHalf % 2 == 1 && _stepsIntoHalf > 0; }

private:
    static constexpr int RegularHalves = 2;

    /// The steps of play that the current half lasts.
    std::int64_t HalfSteps() const;
    void InterruptPlay();

    Task<> EndHalfAsync(std::stop_token token);
    Task<> HalfTimeRoutineAsync(std::stop_token token);
    Task<> StartExtraTimeRoutine(std::stop_token token);
    Task<> StartPenaltyShootout(std::stop_token token);
    Task<> LineUpForNextHalfAsync(bool homeKicksOff, std::stop_token token);

    /// 3 and 4 are the halves of extra time.
    int _currentHalf = 1;
    /// Counted whole: a sum of steps in single precision falls behind, and a half would end a step late.
    std::int64_t _stepsIntoHalf = 0;
};
