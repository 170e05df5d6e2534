#pragma once

#include "season/competitions/Competition.h"

/// A competition that is decided in a bracket: single ties whose winners meet in order, until one is left.
class BracketCompetition : public Competition {
public:
    /// 1 and 2 for the finalists and 3 for everyone else; 10 until the final has been played.
    int GetTeamPosition(const QString& teamUniqueId) const override;

    bool TryFinish() override;
    bool TryAdvance(int leagueTeamCount) override;

    /// How many teams the bracket starts with.
    virtual int GetBracketSize() const = 0;

    /// The ties of a round, counted from 0. None until the round is drawn.
    virtual Fixtures GetRoundMatches(int round) const = 0;

protected:
    using Competition::Competition;

    virtual int GetCurrentRound() const = 0;
    virtual int GetIntervalDays(int leagueTeamCount) const = 0;
    virtual void StartNextRound(const TeamShells& winners, DateTime kickOff) = 0;

    /// One interval after the last of these fixtures.
    DateTime KickOffAfter(const Fixtures& played, int leagueTeamCount) const;

private:
    TeamShells GetWinners(const Fixtures& ties) const;
};
