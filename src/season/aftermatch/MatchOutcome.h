#pragma once

/// How a match went for one side. The order is that of the configuration's reward lists.
enum class MatchOutcome { Win, Draw, Loss };

inline MatchOutcome OutcomeOf(int goalsFor, int goalsAgainst)
{
    if (goalsFor == goalsAgainst)
        return MatchOutcome::Draw;
    return goalsFor > goalsAgainst ? MatchOutcome::Win : MatchOutcome::Loss;
}

inline int PointsOf(MatchOutcome outcome)
{
    return outcome == MatchOutcome::Win ? 3 : outcome == MatchOutcome::Draw ? 1 : 0;
}
