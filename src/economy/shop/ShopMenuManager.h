#pragma once

#include "economy/shop/ShopRules.h"
#include "shell/navigation/CanvasManager.h"
#include "shell/navigation/NavigationBase.h"

/// The shop's tabs.
class ShopMenuManager : public NavigationBase<ShopMenuManager, ShopMenuType> {
public:
    /// Opens the shop at that tab.
    void Open(ShopMenuType type)
    {
        SwitchTo(type);
        CanvasManager::Ins().SwitchCanvas(CanvasType::Shop);
    }
};
BOOST_DESCRIBE_STRUCT(ShopMenuManager, (), (SwitchTo, Open))
