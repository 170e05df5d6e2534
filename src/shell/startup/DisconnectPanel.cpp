/*
 * Opens on a failed configuration or account request and on a data error, and closes as soon as a
 * new configuration request goes out.
 */
#include "shell/startup/DisconnectPanel.h"

#include "core/data/DataManager.h"
#include "net/requests/GetGameConfig.h"
#include "net/requests/GetUserAccount.h"
#include "shell/notices/ConfirmPaymentManager.h"
#include "shell/startup/ConfigManager.h"

DisconnectPanel::DisconnectPanel()
{
    Listen(GetGameConfig::OnResponseFailed, &DisconnectPanel::ActivePanel);
    Listen(GetUserAccount::OnResponseFailed, &DisconnectPanel::ActivePanel);
    Listen(DataManager::OnError, &DisconnectPanel::ActivePanel);
    Listen(ConfigManager::OnRequest, &DisconnectPanel::DeactivePanel);
}

void DisconnectPanel::ActivePanel()
{
    view.panel = true;
    // An open payment confirmation is closed along with it.
    ConfirmPaymentManager::Ins().Deactive();
}

void DisconnectPanel::DeactivePanel()
{
    view.panel = false;
}

void DisconnectPanel::TryAgain()
{
    // The retry raises ConfigManager::OnRequest, which hides the panel, so a second press does
    // nothing.
    if (view.panel)
        OnTryAgainToConnect.Raise();
}
