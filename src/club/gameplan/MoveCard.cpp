/*
 * Checks a drop locally, asks the server, and only then swaps the cards and saves the squad. A
 * drop on itself, an unknown uid or a refused request changes nothing.
 */
#include "club/gameplan/MoveCard.h"

#include "club/squad/SquadHandler.h"
#include "club/squad/SquadRules.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Squad.h"
#include "net/requests/Requests.h"
#include "shell/notices/LocalNotificationManager.h"

Task<> MoveCard::Raycast(std::int64_t draggedUid, std::int64_t targetUid)
{
    const PlayerPtr dragged = SquadHandler::Find(draggedUid);
    const PlayerPtr target = SquadHandler::Find(targetUid);
    if (!dragged || !target || dragged == target)
        co_return;
    // Tested before the request, so a swap that would field a player twice never reaches the
    // server.
    if (SquadRules::WouldFieldTwice(DataManager::data->squad, *dragged, *target)) {
        LocalNotificationManager::Ins().Error(SquadRules::DuplicateMessage);
        co_return;
    }

    // Both places are read before the swap, so the request carries the positions the cards still
    // hold.
    const std::vector places{std::pair{draggedUid, dragged->formationPosition},
                             std::pair{targetUid, target->formationPosition}};
    if (!co_await RequestToUpdatePlayersPosition::Request(Json::Write(places)))
        co_return;
    SquadHandler::Swap(draggedUid, targetUid);
    co_await DataManager_Squad::SaveAndCall();
}
