/*
 * Turns the shortfall carried by the resource event into a prompt, which the user either follows
 * to the shop's gem tab or dismisses; opening, accepting and declining are each logged.
 */
#include "economy/shop/NoEnofCoinManager.h"

#include "core/data/DataManager_Resources.h"
#include "economy/shop/ShopMenuManager.h"
#include "shell/analytics/StarterAnalyticsLogger.h"

NoEnofCoinManager::NoEnofCoinManager()
{
    Listen(DataManager_Resources::OnNotEnofCoin, &NoEnofCoinManager::Initialize);
}

void NoEnofCoinManager::Initialize(int remain)
{
    // `remain` is the amount still missing, not the balance: 20 tells the user that he is 20
    // short.
    view.desc =
        QString(
            "برای انجام این کار <size=45><color=black>%1</color></size> کوین کم داری. یه سر به فروشگاه بزن و بسته‌هارو بررسی کن!")
            .arg(remain);
    view.panel = true;
    StarterAnalyticsLogger::LogNotEnofCoinOpen();
}

void NoEnofCoinManager::GoToShop()
{
    view.panel = false;
    ShopMenuManager::Ins().Open(ShopMenuType::Gem);
    StarterAnalyticsLogger::LogNotEnofCoinAccept();
}

void NoEnofCoinManager::Close()
{
    view.panel = false;
    StarterAnalyticsLogger::Ins().LogNotEnofCoinDecline();
}
