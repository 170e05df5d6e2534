#pragma once

#include "match/realtime/MatchSystem.h"

/// Free kicks and corners: the box fills, everyone jostles, and the ball is shot or crossed.
class SetPieceSystem : public MatchSystem {
public:
    using MatchSystem::MatchSystem;

    /// The carrier takes it. The further from the goal, the likelier he crosses.
    Task<> ExecuteFreeKickAsync(QVector2D foulPosition, std::stop_token token);
    Task<> ExecuteCornerAsync(QVector2D cornerSpot, std::stop_token token);

    /// Everyone sways on the spot while he waits for a kick.
    Task<> IdleWiggleAllPlayersAsync(float duration, std::stop_token token);

private:
    MatchVisualPlayer* CornerTaker(QVector2D cornerSpot) const;
    Task<> MovePlayersToBoxAsync(const MatchVisualPlayer* taker, std::stop_token token);
    Task<> CrossAsync(std::stop_token token);
    Task<> DoDirectShotAsync(MatchVisualPlayer* taker, std::stop_token token);
    Task<> DoCrossAndShootAsync(MatchVisualPlayer* target, std::stop_token token);
    Task<> DoCrossAndDeflectAsync(MatchVisualPlayer* target, std::stop_token token);

    PitchPlayers _lastBoxAttackers;
    PitchPlayers _lastBoxDefenders;
};
