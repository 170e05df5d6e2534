/*
 * Compares the running version with the market's list and keeps the download link for the panel's
 * button.
 */
#include "shell/startup/VersionController.h"

#include "core/util/Utilities.h"
#include "engine/base/Lists.h"
#include "engine/platform/Platform.h"
#include "shell/startup/ConfigManager.h"

bool VersionController::NewVersion()
{
    const MarketConfig& market = ConfigManager::Market();
    // Only a listed version passes; a higher number alone does not help.
    if (Contains(market.ver, Platform::AppVersion()))
        return false;

    _downloadLink = market.url;
    view = {.panel = true, .desc = market.desc};
    return true;
}

void VersionController::DownloadNewVersion()
{
    Utilities::OpenUrl(_downloadLink);
}
