#pragma once

struct CompactMatchData;

/// What one side has done in a live match.
struct SideStatistics {
    int shots = 0;
    int shotsOnTarget = 0;
    int passesAttempted = 0;
    int passesCompleted = 0;
    int fouls = 0;
    int yellowCards = 0;
    int redCards = 0;
    int tackles = 0;
    int corners = 0;
    int penalties = 0;
    int saves = 0;
    /// Seconds of play with the ball; after a skip, seconds of the clock on display.
    float possessionTime = 0;
};

/// The counters that the result screen shows. They are not stored.
struct MatchStatistics {
    SideStatistics home;
    SideStatistics away;

    SideStatistics& Of(bool isHome) { return isHome ? home : away; }
    const SideStatistics& Of(bool isHome) const { return isHome ? home : away; }

    float PossessionPercentage(bool isHome) const;
    float PassCompletionPercentage(bool isHome) const;

    /// Adds what a headless engine settled between the two states of a match, from the time on display to the end of
    /// play: each goal as a shot on target and the cards it gave; and, for the minutes that were not played,
    /// possession shared evenly and the passes, fouls and tackles of an ordinary match, with a foul for each card.
    /// `afterPlay` holds the goals of play, which a shoot-out's tally replaces in the fixture: its kicks are no shots.
    void AddSettled(const CompactMatchData& before, const CompactMatchData& afterPlay, float shownSeconds,
                    bool isExtraTime);
};
