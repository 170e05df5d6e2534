#pragma once

#include "match/realtime/MatchSystem.h"

/// The referee: he whistles a foul on the carrier, may book the defender, and gives the restart.
class FoulSystem : public MatchSystem {
public:
    using MatchSystem::MatchSystem;

    Task<> HandleFoulAsync(MatchVisualPlayer* defender, std::stop_token token);

    /// Shows a yellow card, and a red one after the second.
    Task<> BookAsync(MatchVisualPlayer* player);

private:
    Task<> SendOffPlayerAsync(MatchVisualPlayer* player);
    Task<> RestartAsync(QVector2D foulPoint, std::stop_token token);
};
