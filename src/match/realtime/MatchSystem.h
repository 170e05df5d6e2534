#pragma once

#include "match/realtime/MatchSimulatorVisual.h"

/// The base of a system of the live match. A routine that is given a token ends at its next wait once the token is
/// stopped, by raising OperationCanceled through its callers.
class MatchSystem {
public:
    explicit MatchSystem(MatchSimulatorVisual& simulator) : sim(simulator) {}
    MatchSystem(const MatchSystem&) = delete;

protected:
    MatchSystems& Systems() const { return *sim.systems; }

    MatchSimulatorVisual& sim;
};
