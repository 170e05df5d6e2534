/*
 * The view is refilled before the two events go out, so their listeners already find the new name
 * and crest.
 */
#include "club/gameplan/GamePlanTeamManager.h"

#include "core/data/DataManager.h"

GamePlanTeamManager::GamePlanTeamManager()
{
    Listen(DataManager::OnReciveTeam, &GamePlanTeamManager::SetCurrentTeam);
}

void GamePlanTeamManager::SetCurrentTeam(const Team& team)
{
    view = {team.GetLogo(), team.teamName};
    OnGetFormation.Raise(team.formationType);
    OnGetTactics.Raise(team.tacticType);
}
