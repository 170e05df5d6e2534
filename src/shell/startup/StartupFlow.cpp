/*
 * Wires the start-up together through events alone. A configuration request goes to the server,
 * and a reply that has passed the gates fills the catalogues, the last of which leads to the
 * account request. The data layer then chooses between the starter and the home canvas, while the
 * analytics logger listens along the way.
 */
#include "shell/startup/StartupFlow.h"

#include "club/stadium/StadiumCatalogue.h"
#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/players/BoosterManager.h"
#include "core/players/PlayersHolder.h"
#include "core/players/SkillManager.h"
#include "net/requests/GetGameConfig.h"
#include "net/requests/RegisterTeam.h"
#include "shell/analytics/StarterAnalyticsLogger.h"
#include "shell/navigation/CanvasManager.h"
#include "shell/startup/ConfigManager.h"
#include "shell/startup/ConnectionPanel.h"

namespace {

/// The players come last, because their arrival sends the account request.
void ReadCatalogues()
{
    BoosterManager::Initialize(ConfigManager::file);
    SkillManager::Initialize(ConfigManager::file);
    StadiumCatalogue::Initialize(ConfigManager::file);
    GameValues::Initialize(ConfigManager::file);
    PlayersHolder::Initialize();
}

} // namespace

StartupFlow::StartupFlow()
{
    Listen(ConfigManager::OnRequest, &GetGameConfig::TryToGetGameConfig);
    // This event comes after the gates, so a stopped version or a market under maintenance loads
    // no catalogues and asks for no account.
    Listen(ConfigManager::OnResponse, &ReadCatalogues);

    Listen(DataManager::OnOpenStarter, [] { CanvasManager::Ins().SwitchCanvas(CanvasType::Starter); });
    Listen(DataManager::OnOpenHome, [] { CanvasManager::Ins().SwitchCanvas(CanvasType::Home); });

    Listen(ConnectionPanel::OnLoadingStart, &StarterAnalyticsLogger::LogLoadingStart);
    Listen(ConnectionPanel::OnLoadingEnd, &StarterAnalyticsLogger::LogLoadingEnd);
    // These two log the registration once when it is sent and once when it succeeds.
    Listen(RegisterTeam::OnRequest, &StarterAnalyticsLogger::LogRegisterAccountDataOnServer);
    Listen(RegisterTeam::OnResponseSuccess, &StarterAnalyticsLogger::LogGetUserFullAccountData);
    Listen(DataManager::OnLoginReported, &StarterAnalyticsLogger::LogMainScreenOpen);
}
