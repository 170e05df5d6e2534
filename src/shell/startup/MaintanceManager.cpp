/*
 * Reads the market's maintenance flag, except for Zarinpal, which would otherwise be stopped by
 * Myket's.
 */
#include "shell/startup/MaintanceManager.h"

#include "net/PaymentManager.h"
#include "shell/startup/ConfigManager.h"

bool MaintanceManager::OnMance()
{
    view.panel = PaymentManager::PayType() != PaymentType::Zarinpal && ConfigManager::Market().mance;
    return view.panel;
}
