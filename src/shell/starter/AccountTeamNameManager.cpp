/*
 * Lets a club name of sufficient length through, advancing the set-up before storing it.
 */
#include "shell/starter/AccountTeamNameManager.h"

#include "core/data/DataManager_Team.h"
#include "shell/starter/NameCheck.h"

void AccountTeamNameManager::Submit()
{
    if (!NameCheck::Club(view.input))
        return;
    OnChangeNameDone.Raise();
    DataManager_Team::ChangeTeamName(view.input);
}
