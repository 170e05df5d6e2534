/*
 * Activates the payload analytics with the key from the platform's settings and a launch flag.
 */
#include "shell/startup/MetricsActivator.h"

#include "core/data/DataManager.h"
#include "engine/platform/Platform.h"
#include "engine/services/AnalyticsServices.h"

void MetricsActivator::Activate()
{
    // The two negations cancel out: the service receives isFirstEntring as it stands.
    PayloadAnalytics::Activate(Platform::Setting("metrics_key"), !IsFirstLaunch());
}

bool MetricsActivator::IsFirstLaunch()
{
    return !DataManager::isFirstEntring;
}
