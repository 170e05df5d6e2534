#pragma once

#include "engine/scene/Component.h"
#include "shell/analytics/AnalyticsLogger.h"
#include "shell/navigation/CanvasManager.h"

/// Reports each main screen whenever it is shown, as "home_panel", "shop_panel" and so on.
class ActivePanelLogger : public Component {
public:
    ActivePanelLogger()
    {
        Listen(CanvasManager::OnCanvasShown,
               [](CanvasType type) { AnalyticsLogger::LogEvent(EnumName(type).toLower() + "_panel"); });
    }
};
