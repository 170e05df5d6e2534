/*
 * Fills one Scene with the components of a live match, then replaces DataManager::data with a
 * fresh record holding a 4-3-3 squad of about 70 overall. The reference data is loaded first, from
 * the built content.
 */
#include "support/MatchScene.h"

#include "app/scene/GameScene.h"
#include "club/gameplan/GamePlanSquadManager.h"
#include "core/data/DataManager.h"
#include "engine/base/Random.h"
#include "season/reference/TeamDataHolder.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/SoundManager.h"
#include "support/BuiltContent.h"
#include "support/LiveMatch.h"

MatchScene::MatchScene()
{
    TeamDataHolder::Initialize(BuiltContent::Load());
    _scene.Add<DataManager>();
    _scene.Add<SoundManager>();
    _scene.Add<AudioManager>();
    _scene.Add<GamePlanSquadManager>();
    AddMatchComponents(_scene);

    DataManager::data = std::make_shared<DataStruct>();
    // Must come before the players are drawn, or the eleven would differ between runs.
    Random::Seed(1);
    DataManager::data->team.formationType = FormationType::B_433;
    DataManager::data->squad.players = LiveMatch::Players(FormationType::B_433, 70);
    // Past the first matches, in which the opponents are weakened.
    DataManager::data->timers.firstMatch = 10;
}
