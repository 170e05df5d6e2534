#pragma once

#include "match/realtime/MatchSystem.h"

/// A penalty during play, which the fouled carrier takes.
class PenaltySystem : public MatchSystem {
public:
    using MatchSystem::MatchSystem;

    Task<> ExecutePenaltyAsync(std::stop_token token);

private:
    Task<> MovePlayersForPenaltyAsync(std::stop_token token);
};
