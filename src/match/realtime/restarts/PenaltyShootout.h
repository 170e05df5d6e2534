#pragma once

#include "match/realtime/MatchSystem.h"

/// One shoot-out: five rounds at one goal and then sudden death. Its goals are added to the match score.
class PenaltyShootout : public MatchSystem {
public:
    explicit PenaltyShootout(MatchSimulatorVisual& simulator);

    /// Ends when there is a winner.
    Task<> ExecutePenaltyShootoutAsync(std::stop_token token);

    /// Whether a side is out of reach after kick `sub` (0 or 1) of a round, counted from 0. Side A kicks first.
    static bool IsShootoutDecided(int scoreA, int scoreB, int round, int sub);

private:
    struct Side {
        MatchTeamData* team;
        PitchPlayers shooters;
        int kicksTaken = 0;
        int goals = 0;
    };

    static PitchPlayers GetEligibleShooters(const MatchTeamData& team);
    static MatchVisualPlayer* GetNextShooter(Side& side);
    QVector2D GetPenaltyAreaCorner() const;

    Task<> LineUpAsync(std::stop_token token);
    Task<bool> ExecuteShootoutKick(MatchVisualPlayer* kicker, MatchVisualPlayer* goalkeeper, std::stop_token token);
    Task<> SwapKeepersAsync(MatchVisualPlayer* intoGoal, MatchVisualPlayer* outOfGoal, std::stop_token token);
    void Decide();

    PitchEnd _end;
    /// In kicking order.
    std::array<Side, 2> _sides;
    std::map<const MatchVisualPlayer*, QVector2D> _returnPositions;
};
