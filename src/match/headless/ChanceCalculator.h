#pragma once

#include "match/headless/IRandomProvider.h"
#include "season/competitions/CompetitionTeamShell.h"

/// Turns two teams' strengths, coaches, formations and tactics into how often one of them threatens and scores.
class ChanceCalculator {
public:
    static constexpr int MostExpectedChances = 24;
    /// What a side can get at most: the most that is expected, and a fifth more.
    static constexpr int MostChances = MostExpectedChances + MostExpectedChances / 5;

    explicit ChanceCalculator(IRandomProvider& random) : _random(random) {}

    /// Over a whole match.
    int CalculateGoalChances(const CompetitionTeamShell& attacking, const CompetitionTeamShell& defending) const;

    /// The share of its chances that the attacking team scores.
    float GetGoalConversionRate(const CompetitionTeamShell& attacking, const CompetitionTeamShell& defending) const;

    /// The team's strength with what its head coach adds, which varies a little from call to call.
    int GetEffectiveOverall(const CompetitionTeamShell& team) const;

private:
    int GetDifferenceChance(int diff, const CompetitionTeamShell& attacking) const;

    IRandomProvider& _random;
};
