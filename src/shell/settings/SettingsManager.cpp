/*
 * Keeps the download switch in the preferences as 1 or 0.
 */
#include "shell/settings/SettingsManager.h"

#include "engine/platform/Preferences.h"

namespace {

constexpr auto DownloadKey = "DownloadPackImages";

} // namespace

bool SettingsManager::IsDownloadEnabled()
{
    // Downloads are allowed until the user turns them off, as a missing value reads as 1.
    return Preferences::GetInt(DownloadKey, 1) == 1;
}

void SettingsManager::OnToggleChanged(bool isOn)
{
    view.downloadPackImagesToggle = isOn;
    Preferences::SetInt(DownloadKey, isOn ? 1 : 0);
}
