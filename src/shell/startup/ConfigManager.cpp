/*
 * Turns a request into an event, and a reply into a stored configuration that is announced once
 * both gates let it through. A retry from DisconnectPanel enters at the same Request as the first
 * start.
 */
#include "shell/startup/ConfigManager.h"

#include "net/PaymentManager.h"
#include "net/requests/GetGameConfig.h"
#include "shell/startup/DisconnectPanel.h"
#include "shell/startup/MaintanceManager.h"
#include "shell/startup/VersionController.h"

ConfigManager::ConfigManager()
{
    Listen(DisconnectPanel::OnTryAgainToConnect, &ConfigManager::Request);
    Listen(GetGameConfig::OnResponse, &ConfigManager::Response);
}

const MarketConfig& ConfigManager::Market()
{
    return PaymentManager::PayType() == PaymentType::Cafebazaar ? file.markets.cafebazaar : file.markets.myket;
}

void ConfigManager::Start()
{
    Request();
}

void ConfigManager::Request()
{
    OnRequest.Raise();
}

void ConfigManager::Response(const GameConfig& config)
{
    // Stored before the gates run, because both read it through Market().
    storedConfig = config;
    // When the version gate stops the game, the maintenance gate is not asked.
    if (VersionController::Ins().NewVersion() || MaintanceManager::Ins().OnMance())
        return;
    OnResponse.Raise();
}
