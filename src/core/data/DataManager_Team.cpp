/*
 * Updates the club record in `DataManager::data->team`. Changes of the id or the name raise
 * `OnReciveTeam`, whereas formation and tactic are stored without an event, so their callers
 * cannot count on listeners being told.
 */
#include "core/data/DataManager_Team.h"

#include "core/data/DataManager.h"

void DataManager_Team::SetTeam(const QString& teamuniqId, const QString& teamName)
{
    Team& team = DataManager::data->team;
    team.teamUniqId = teamuniqId;
    // Until `isInitialized` is set, the passed name is taken over; afterwards only the id changes.
    if (!DataManager::data->isInitialized)
        team.teamName = teamName;
    DataManager::OnReciveTeam.Raise(team);
}

void DataManager_Team::ChangeTeamName(const QString& teamName)
{
    DataManager::data->team.teamName = teamName;
    DataManager::OnReciveTeam.Raise(DataManager::data->team);
}

void DataManager_Team::ChangeFormation(FormationType formation)
{
    DataManager::data->team.formationType = formation;
}

void DataManager_Team::ChangeTactic(TacticType tactic)
{
    DataManager::data->team.tacticType = tactic;
}
