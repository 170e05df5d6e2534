/*
 * Adds cards to the squad in `DataManager::data`, announces it through `OnReciveSquad`, and turns
 * the players or the overalls into JSON for the two server requests. `AddPlayer` neither checks
 * for room nor uploads anything, so a caller that has to respect the limit asks `CheckRoom` first.
 */
#include "core/data/DataManager_Squad.h"

#include "core/Hooks.h"
#include "core/data/DataManager.h"
#include "net/requests/Requests.h"

bool DataManager_Squad::IsMaxPlayer()
{
    return DataManager::data->squad.IsMaxPlayer();
}

bool DataManager_Squad::CheckRoom()
{
    if (IsMaxPlayer())
        Hooks::OnErrorToast.Raise(
            "تعداد بازیکن‌های ترکیب شما به حداکثر تعداد رسیده است.");
    return !IsMaxPlayer();
}

PlayerPtr DataManager_Squad::AddPlayer(const Player& record, std::int64_t uid)
{
    std::vector<PlayerPtr>& players = DataManager::data->squad.players;
    const PlayerPtr card = Player::CreateNew(record);
    if (uid != 0)
        card->uid = uid;
    card->stamina = Player::MaxStamina;
    // Ends one past the highest position in use, so the new card shares its position with no
    // other: owned positions 0, 1 and 4 give 5, where counting the cards would give 3. An empty
    // squad gives 0.
    card->formationPosition = 0;
    for (const PlayerPtr& owned : players)
        card->formationPosition = std::max(card->formationPosition, owned->formationPosition + 1);
    players.push_back(card);
    Call();
    return card;
}

void DataManager_Squad::Call()
{
    DataManager::OnReciveSquad.Raise(DataManager::data->squad);
}

Task<> DataManager_Squad::SaveAndCall()
{
    // Screens are told before the upload is awaited, so they do not wait for the network. The
    // upload's result is dropped.
    Call();
    co_await SyncSquadOverallTheServer();
}

std::vector<PlayerStruct> DataManager_Squad::GetServerPlayer()
{
    return Map(DataManager::data->squad.players, &Player::ToServer);
}

std::pair<int, int> DataManager_Squad::Overalls()
{
    const Squad& squad = DataManager::data->squad;
    return {squad.SquadOverall(), squad.FormationOverall() / Player::StarterCount};
}

Task<bool> DataManager_Squad::SyncPlayersWithTheServer()
{
    return RequestToUpdatePlayers::Request(SyncPlayersWithTheServers());
}

Task<bool> DataManager_Squad::SyncSquadOverallTheServer()
{
    return RequestToUpdatePlayerFormationOverall::Request(SyncSquadOverallTheServers());
}

QString DataManager_Squad::SyncPlayersWithTheServers()
{
    return Json::Write(GetServerPlayer());
}

QString DataManager_Squad::SyncSquadOverallTheServers()
{
    return Json::Write(Overalls());
}
