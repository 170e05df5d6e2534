/*
 * Puts a player into a slot, on creation and at later changes, by first taking his effective stats
 * there and then his speed from them.
 */
#include "match/realtime/pitch/MatchVisualPlayer.h"

#include "match/realtime/play/PlayerStatModifiers.h"

MatchVisualPlayer::MatchVisualPlayer(PlayerPtr player, PlayerPositions slot, QVector2D spot)
    : PlayerData(std::move(player)), mainPosition(PlayerData->MainPosition()), position(spot)
{
    PlayAt(slot);
}

void MatchVisualPlayer::PlayAt(PlayerPositions slot)
{
    CurrentPosition = slot;
    stats = PlayerData->GetEffectiveStats(slot);
    speed = PlayerStatModifiers::GetPlayerSpeed(stats);
}
