#include "shell/starter/StarterManager.h"

#include "engine/tasks/Wait.h"
#include "shell/analytics/StarterAnalyticsLogger.h"

namespace {

constexpr int PanelCount = 3;

/// The loading screen covers the first panel for about this long.
constexpr double ScreenOpenSeconds = 2;

} // namespace

Task<> StarterManager::CreateTeam()
{
    OnStarter = true;
    view.panelIndex = 0;
    co_await Delay(ScreenOpenSeconds);
    StarterAnalyticsLogger::LogRegistrationScreenOpen();
}

void StarterManager::NextPanel()
{
    view.panelIndex = std::min(view.panelIndex + 1, PanelCount - 1);
}

void StarterManager::LastPanel()
{
    view.panelIndex = std::max(view.panelIndex - 1, 0);
}
