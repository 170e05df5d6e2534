#pragma once

#include "core/model/Player.h"

#include <QVector2D>

/// One footballer on the pitch: who he is, where he stands and what the referee has shown him.
struct MatchVisualPlayer {
    MatchVisualPlayer(PlayerPtr player, PlayerPositions slot, QVector2D spot);

    /// Fills another slot of the formation, which changes his stats.
    void PlayAt(PlayerPositions slot);

    bool IsGoalkeeperByTrade() const { return mainPosition == PlayerPositions::GK; }

    PlayerPtr PlayerData;
    PlayerPositions mainPosition;
    /// The slot that he fills, and his effective stats and running speed there.
    PlayerPositions CurrentPosition;
    PlayerStats stats;
    float speed = 0;

    QVector2D position;
    int yellowCards = 0;
    bool isSentOff = false;
};

using PitchPlayers = std::vector<MatchVisualPlayer*>;
