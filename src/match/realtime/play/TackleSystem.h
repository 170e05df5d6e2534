#pragma once

#include "match/realtime/MatchSystem.h"

enum class TackleResult { None, DefenderWins, AttackerWins, Foul };

/// The challenges on the carrier. Whoever comes off worse sits out the next ones for a moment.
class TackleSystem : public MatchSystem {
public:
    using MatchSystem::MatchSystem;

    /// Null when no opponent is fit to challenge.
    MatchVisualPlayer* FindClosestDefender(const MatchVisualPlayer* carrier, bool homeHasPossession);
    /// Whether his cooldown is over, so that he may challenge the carrier or cut out a pass.
    bool IsReady(const MatchVisualPlayer* player) const;
    bool InRange(const MatchVisualPlayer* defender, const MatchVisualPlayer* carrier) const;
    float GetTackleRange(const MatchVisualPlayer* defender) const;

    bool TryEvade(const MatchVisualPlayer* carrier) const;
    /// Leaves the defender standing.
    void ApplyEvadeEffect(MatchVisualPlayer* defender, std::stop_token token);

    Task<> PerformTackleAsync(MatchVisualPlayer* defender, MatchVisualPlayer* carrier, std::stop_token token);
    /// The short carry of whoever came out of a duel with the ball.
    Task<> QuickDribbleAsync(MatchVisualPlayer* player, std::stop_token token);

    TackleResult LastResult = TackleResult::None;
    QVector2D LastDefenderStartPosition;

private:
    Task<> ReincludeAfterDelayAsync(MatchVisualPlayer* player, float delay, std::stop_token token);
    Task<> DuelWiggleAsync(MatchVisualPlayer* a, MatchVisualPlayer* b, float duration, std::stop_token token);
    TackleResult RollDuel(const MatchVisualPlayer& defender, const MatchVisualPlayer& carrier) const;

    /// When each player may challenge again, on the play's clock.
    std::map<const MatchVisualPlayer*, double> _cooldowns;
};
