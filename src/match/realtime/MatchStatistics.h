#pragma once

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
};
