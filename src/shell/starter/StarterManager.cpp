/*
 * Keeps the index of the visible set-up panel. CreateTeam starts at the first, the events of the
 * two name steps move it on, and the finish asks RegisterTeam to register through an event.
 */
#include "shell/starter/StarterManager.h"

#include "core/data/DataManager.h"
#include "engine/tasks/Wait.h"
#include "net/requests/RegisterTeam.h"
#include "shell/analytics/StarterAnalyticsLogger.h"
#include "shell/starter/AccountNameManager.h"
#include "shell/starter/AccountTeamNameManager.h"

namespace {

constexpr int PanelCount = 3;

/// The loading screen covers the first panel for about this long.
constexpr double ScreenOpenSeconds = 2;

} // namespace

StarterManager::StarterManager()
{
    Listen(DataManager::OnCreateTeam, &StarterManager::CreateTeam);
    Listen(AccountNameManager::OnChangeName, &StarterManager::NextPanel);
    Listen(AccountTeamNameManager::OnChangeNameDone, &StarterManager::NextPanel);
    Listen(OnTryToRegisterTeam, [] { return RegisterTeam::Ins().TryToRegisterTeam(); });
}

Task<> StarterManager::CreateTeam()
{
    OnStarter = true;
    view.panelIndex = 0;
    // The opening is logged only once the user can see the panel.
    co_await Delay(ScreenOpenSeconds);
    StarterAnalyticsLogger::LogRegistrationScreenOpen();
}

void StarterManager::NextPanel()
{
    // With three panels the index stays within 0 to 2, so a further step from 2 remains at 2.
    view.panelIndex = std::min(view.panelIndex + 1, PanelCount - 1);
}

void StarterManager::LastPanel()
{
    view.panelIndex = std::max(view.panelIndex - 1, 0);
}
