#pragma once

#include "match/realtime/MatchSystem.h"

/// The everyday restarts: kick-off, goal kick and throw-in, and the line-up before a kick-off.
class MatchFlow : public MatchSystem {
public:
    using MatchSystem::MatchSystem;

    Task<> KickOffRoutineAsync(MatchTeamData& attackingTeam, std::stop_token token);
    Task<> GoalKickRoutineAsync(MatchTeamData& attackingTeam, std::stop_token token);
    Task<> ThrowInRoutineAsync(QVector2D outPos, MatchTeamData& attackingTeam, std::stop_token token);

    /// Puts the ball on the centre spot and sends everyone to his formation spot.
    Task<> ResetForKickOffAsync(std::stop_token token);
    /// The change of ends.
    void SwapHalves();

    /// The carrier's pass at a restart: it always arrives, and is not counted.
    Task<> PlayToAsync(MatchVisualPlayer* receiver, float duration, std::stop_token token);
    /// The same to a random team-mate. With none he keeps the ball.
    Task<> PassToAnyoneAsync(std::stop_token token);
    /// The sides follow the ball again, and the carrier gets a moment to control it.
    Task<> ResumePlayAsync(std::stop_token token);

    // Each of these leaves out the given player and those sent off, and is null when nobody is left.
    MatchVisualPlayer* GetNearestBackwardsTeammate(const MatchVisualPlayer* kicker, const MatchTeamData& team) const;
    static MatchVisualPlayer* GetRandomTeammate(const MatchVisualPlayer* excludePlayer, const MatchTeamData& team);
    static MatchVisualPlayer* GetClosestTeammate(const MatchVisualPlayer* player, const MatchTeamData& team);

private:
    Task<> ResetPlayersToBasePositionsAsync(std::stop_token token);
    MatchVisualPlayer* NearestToBall(const MatchTeamData& team) const;
};
