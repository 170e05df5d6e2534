/*
 * Checks the typed name at two points: Submit stores it and advances the set-up, while
 * CheckForStarter leads on to the club chooser.
 */
#include "shell/starter/AccountNameManager.h"

#include "core/data/DataManager_Profile.h"
#include "shell/analytics/StarterAnalyticsLogger.h"
#include "shell/clubchooser/SwitchLeagueManager.h"
#include "shell/clubchooser/SwitchTeamManager.h"
#include "shell/starter/NameCheck.h"

bool AccountNameManager::Submit()
{
    // NameCheck has already shown the reason, so a plain false is enough here.
    if (!NameCheck::Manager(view.input))
        return false;
    OnChangeName.Raise();
    DataManager_Profile::OnChangeProfileName(view.input);
    return true;
}

void AccountNameManager::CheckForStarter()
{
    if (!NameCheck::Manager(view.input))
        return;
    StarterAnalyticsLogger::LogNameNextButtonClick();
    // The league is set before the chooser opens.
    SwitchLeagueManager::Ins().DefaultLeague();
    SwitchTeamManager::Ins().Active();
}
