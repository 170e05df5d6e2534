#pragma once

#include "match/realtime/MatchSystem.h"

enum class KickOutcome { Goal, Saved, Missed };

/// Every shot at goal, and what follows it: the celebration, the keeper's throw, a corner or a goal kick.
class ShootingSystem : public MatchSystem {
public:
    using MatchSystem::MatchSystem;

    /// A shot from where the ball lies. It ends when play has been restarted.
    Task<> HandleShotAsync(MatchVisualPlayer* shooter, std::stop_token token);

    /// A penalty during play, with the ball on the spot. It ends when play has been restarted.
    Task<> HandlePenaltyShotAsync(MatchVisualPlayer* shooter, std::stop_token token);

    /// The kick and the dive alone, for a shoot-out.
    Task<KickOutcome> KickFromSpotAsync(MatchVisualPlayer* kicker, MatchVisualPlayer* goalkeeper, PitchEnd end,
                                        std::stop_token token);

    /// The carrier has scored. This replaces the action's token, so the routines that led to the goal end with it.
    Task<> GoalScoredAsync(std::stop_token token);

    static float OnTargetChance(const PlayerStats& stats, float distance);

    bool IsCelebrating() const { return _isCelebrating; }

private:
    Task<> FlyAtGoalAsync(QVector2D aim, float flightTime, MatchVisualPlayer* goalkeeper, QVector2D divePoint,
                          std::stop_token token);
    Task<> GoalkeeperSynchronizedDiveAsync(MatchVisualPlayer* gk, QVector2D target, float reactionDelay,
                                           float moveDuration, std::stop_token token);
    Task<> AfterSaveAsync(std::stop_token token);
    Task<> KeeperHoldsAsync(float pause, std::stop_token token);
    Task<> AfterMissAsync(float pause, std::stop_token token);
    Task<> CelebrateAsync(std::stop_token token);
    QVector2D GetCornerSpot() const;

    bool _isCelebrating = false;
};
