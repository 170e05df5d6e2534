#pragma once

#include "match/realtime/MatchSystem.h"

/// The passes of open play: who is looked for, who cuts the ball out, and who gets it where it lands.
class PassSystem : public MatchSystem {
public:
    using MatchSystem::MatchSystem;

    /// Draws a team-mate by position and distance; null when nobody suits.
    MatchVisualPlayer* SelectPassTarget(const MatchVisualPlayer* carrier);

    Task<> ExecutePassAsync(MatchVisualPlayer* passTarget, std::stop_token token);

    /// The opponent who cuts the pass out, or null.
    MatchVisualPlayer* TryInterceptPass(QVector2D start, QVector2D end, bool isHomePassing);

private:
    Task<> ReceiveAsync(std::stop_token token);
    /// Of either side, but an opponent who sits out a cooldown.
    MatchVisualPlayer* FindClosestPlayerToBall() const;
};
