/*
 * Builds the configuration from the local content folder for the device's current time. Load()
 * also hands it to the static catalogues, which are shared by the whole process and so stay filled
 * after the test that called it.
 */
#include "support/BuiltContent.h"

#include "core/config/GameValues.h"
#include "core/players/BoosterManager.h"
#include "core/players/PlayersHolder.h"
#include "core/players/SkillManager.h"
#include "engine/platform/Platform.h"
#include "server/content/Content.h"

GameConfig BuiltContent::Config()
{
    return Content(Platform::ContentFolder(), "http://127.0.0.1").ConfigAt(DateTime::DeviceNow());
}

GameConfig BuiltContent::Load()
{
    const GameConfig config = Config();
    GameValues::Initialize(config);
    BoosterManager::Initialize(config);
    SkillManager::Initialize(config);
    PlayersHolder::Initialize();
    return config;
}
