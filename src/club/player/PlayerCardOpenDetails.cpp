/*
 * Reads the tapped card's JSON and raises the event with the squad's own object where there is
 * one, else with a player built from the record. A record that cannot be read opens nothing.
 */
#include "club/player/PlayerCardOpenDetails.h"

#include "club/squad/SquadHandler.h"
#include "engine/json/Json.h"

void PlayerCardOpenDetails::OnPointerClick(const QString& playerData, bool isPlayer)
{
    const auto record = Json::ReadOptional<PlayerStruct>(playerData);
    if (!record)
        return;
    const PlayerPtr owned = isPlayer ? SquadHandler::Find(record->uid) : nullptr;
    OnOpenPlayerDetail.Raise(owned ? owned : Player::FromServer(*record), owned != nullptr);
}
