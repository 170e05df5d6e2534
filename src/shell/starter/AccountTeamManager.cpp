/*
 * Takes the club picked in the chooser, shows it, and prefills the name field of the next step.
 */
#include "shell/starter/AccountTeamManager.h"

#include "shell/clubchooser/SwitchTeamManager.h"
#include "shell/starter/AccountTeamNameManager.h"

AccountTeamManager::AccountTeamManager()
{
    Listen(SwitchTeamManager::OnSelectTeam, &AccountTeamManager::Initialize);
}

void AccountTeamManager::Initialize(const QString& logo, const QString& name)
{
    view = {logo, name};
    // This replaces whatever was typed there before.
    AccountTeamNameManager::Ins().view.input = name;
}
