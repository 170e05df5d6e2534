#pragma once

struct CompactMatchData;
struct HeadlessPlay;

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

    /// Adds what a headless engine settled after a skip, from the time on display to the end of its `play`: the cards
    /// that the fixture gained from `before` to `after`; and, for the minutes that were not played, possession shared
    /// evenly and the passes, fouls, tackles, shots, saves and corners of an ordinary match, with a foul for each
    /// offence that was booked and a shot on target for each goal of play (a shoot-out's kicks are no shots). Saves,
    /// corners and shots wide are drawn, so that they come to an ordinary match's on average.
    void AddSettled(const CompactMatchData& before, const CompactMatchData& after, const HeadlessPlay& play,
                    float shownSeconds, bool isExtraTime);
};
