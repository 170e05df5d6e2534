#pragma once

#include "engine/scene/SceneSingleton.h"

/// The setting that allows pack and banner pictures to be downloaded.
class SettingsManager : public SceneSingleton<SettingsManager> {
public:
    struct View {
        bool downloadPackImagesToggle = true;
    } view;

    SettingsManager() { view.downloadPackImagesToggle = IsDownloadEnabled(); }

    static bool IsDownloadEnabled();

    void OnToggleChanged(bool isOn);
};

BOOST_DESCRIBE_STRUCT(SettingsManager::View, (), (downloadPackImagesToggle))
BOOST_DESCRIBE_STRUCT(SettingsManager, (), (OnToggleChanged))
