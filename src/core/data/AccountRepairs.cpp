/*
 * Fills in what an older account lacks, working directly on DataManager::data. The squad comes
 * first and the packs last, and a squad upload that fails does not stop the pack migration.
 */
#include "core/data/AccountRepairs.h"

#include "core/data/DataManager.h"
#include "core/data/DataManager_Squad.h"
#include "core/data/PackMigration.h"
#include "core/util/Utilities.h"
#include "net/requests/Requests.h"
#include "net/requests/UpdateGameplayData.h"

Task<> AccountRepairs::FixSmothing()
{
    const std::vector<PlayerPtr> players = DataManager::data->squad.players;
    // One position other than 0 is enough to leave the squad alone, since 0 is itself a valid
    // position. Only when all are 0 does each player get his index: 0, 1, 2 and so on.
    if (std::ranges::none_of(players, &Player::formationPosition)) {
        for (int index = 0; index < Count(players); ++index)
            players[index]->formationPosition = index;
    }

    // The first player stands for the whole squad: if his uid is 0, everyone gets a new one.
    if (!players.empty() && players.front()->uid == 0) {
        for (const PlayerPtr& player : players)
            player->uid = Utilities::CreatePlayerId();
        if (!co_await DataManager_Squad::SyncPlayersWithTheServer())
            DataManager::OnError.Raise();
    }

    co_await MigratePackDataIfNeeded();
}

Task<> AccountRepairs::MigratePackDataIfNeeded()
{
    const auto data = DataManager::data;
    const auto chances = data->userGameplayData.packChance;
    if (!chances || !data->packData.packs.empty())
        co_return;
    const UserPackDataCollection upload(Utilities::DeviceId(), MigratedPackData(*chances));
    if (upload.packs.empty())
        co_return;

    // The game can use the new records at once, whatever the upload brings. If it fails, the older
    // chances stay, and the next load can try again from them.
    data->packData.packs = upload.packs;
    if (!co_await RequestToUpdatePackChance::RequestJson(Json::Write(upload)))
        co_return;
    data->userGameplayData.packChance.reset();
    co_await UpdateGameplayData::RequestAsync();
}
