#pragma once

#include "match/realtime/MatchSystem.h"
#include "match/realtime/play/PlayerActionDecider.h"

/// Settles what the carrier does next: he follows the user's order, meets a challenge or decides for himself.
class OpenPlay : public MatchSystem {
public:
    using MatchSystem::MatchSystem;

    /// A step in which the carrier evades a defender takes no time.
    Task<> RunOpenPlayStep(std::stop_token token);

    /// Uses up the volley bonus of a pass just received.
    DecisionContext BuildDecisionContext();

    /// Gives the other side a goal kick or a throw-in.
    Task<> HandleOutOfBoundsAsync(QVector2D outPos, std::stop_token token);

private:
    Task<> ContestAsync(MatchVisualPlayer* defender, std::stop_token token);
    Task<> ActAsync(std::stop_token token);
    Task<> ExecuteDribbleAsync(std::stop_token token);
};
