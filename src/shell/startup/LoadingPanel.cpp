/*
 * Follows Hooks::OnBusy, and also hides the overlay when a team's registration succeeds.
 */
#include "shell/startup/LoadingPanel.h"

#include "core/Hooks.h"
#include "net/requests/RegisterTeam.h"

LoadingPanel::LoadingPanel()
{
    Listen(Hooks::OnBusy, &LoadingPanel::Active);
    Listen(RegisterTeam::OnResponseSuccess, &LoadingPanel::Deactive);
}
