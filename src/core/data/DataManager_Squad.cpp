#include "core/data/DataManager_Squad.h"

#include "core/data/DataManager.h"
#include "net/requests/Requests.h"

bool DataManager_Squad::IsMaxPlayer()
{
    return DataManager::data->squad.IsMaxPlayer();
}

void DataManager_Squad::Call()
{
    DataManager::OnReciveSquad.Raise(DataManager::data->squad);
}

Task<> DataManager_Squad::SaveAndCall()
{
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
