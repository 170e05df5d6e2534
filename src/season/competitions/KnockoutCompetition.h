#pragma once

#include "season/competitions/BracketCompetition.h"

/// A cup: a bracket with a random first round. A fixture's `MatchIndex` is its round.
class KnockoutCompetition : public BracketCompetition {
public:
    int CurrentRound = 0;
    const ::CupType CupType;
    const int InitialTeamCount;

    /// A new cup with its first round drawn. The number of teams must be a power of two.
    KnockoutCompetition(TeamShells teams, ::CupType cupType, DateTime startTime);

    /// A cup as it was stored.
    KnockoutCompetition(TeamShells teams, ::CupType cupType, int currentRound, int initialTeamCount, Fixtures matches);

    void GenerateMatches(DateTime startTime) override;
    QString SubType() const override;
    bool IsKnockoutStage() const override { return true; }
    int GetBracketSize() const override { return InitialTeamCount; }
    Fixtures GetRoundMatches(int round) const override;

private:
    int GetCurrentRound() const override { return CurrentRound; }
    int GetIntervalDays(int leagueTeamCount) const override;
    void StartNextRound(const TeamShells& winners, DateTime kickOff) override;
    void PairInOrder(const TeamShells& teams, DateTime kickOff);
};
