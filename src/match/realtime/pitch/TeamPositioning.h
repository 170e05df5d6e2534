#pragma once

#include "engine/tasks/TaskScope.h"
#include "match/realtime/pitch/TeamShape.h"

#include <set>

/// Keeps one side in shape: while it runs, every frame each player walks towards where he wants to be. It leaves
/// alone the carrier and whoever a routine of the match is moving.
class TeamPositioning {
public:
    bool attacksRight = true;
    bool isDefending = false;
    /// The players hold their formation spots.
    bool ignoreBallInfluence = false;

    /// Takes the places where the players stand as their formation spots.
    void Initialize(const PitchPlayers& players);

    QVector2D GetBasePosition(const MatchVisualPlayer* player);
    void SetBasePosition(const MatchVisualPlayer* player, QVector2D spot);

    /// Turns the formation about the centre spot, for the change of ends.
    void MirrorBasePositionsX();

    void StartContinuousUpdate(const MatchVisualPlayer* carrier);
    void StopContinuousUpdate();

    void ExcludePlayer(const MatchVisualPlayer* player);
    void IncludePlayer(const MatchVisualPlayer* player);
    void IncludeEveryone();
    bool IsExcluded(const MatchVisualPlayer* player) const;

private:
    struct PlayerPositionData {
        MatchVisualPlayer* player;
        QVector2D basePosition;
        QVector2D smoothedTarget;
        float jitterPhase;
    };

    Task<> ContinuousPositioningAsync(std::stop_token token);
    void MovePlayers();
    QVector2D TargetOf(const PlayerPositionData& data, const TeamShape::Situation& situation) const;

    std::vector<PlayerPositionData> _teamPlayers;
    std::set<const MatchVisualPlayer*> _excludedPlayers;
    const MatchVisualPlayer* _ballCarrier = nullptr;
    TaskScope _update;
    std::stop_source _running;
};
