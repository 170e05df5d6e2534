#pragma once

#include "engine/scene/Component.h"
#include "season/reference/SeasonCatalogues.h"
#include "shell/startup/ConfigManager.h"

/// Reads the season's catalogues again from each configuration that arrives.
class SeasonReferenceData : public Component {
public:
    SeasonReferenceData()
    {
        Listen(ConfigManager::OnResponse, [] { InitializeSeasonCatalogues(ConfigManager::file); });
    }
};
