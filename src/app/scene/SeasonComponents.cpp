#include "app/scene/GameScene.h"

#include "engine/scene/Scene.h"
#include "season/career/CareerStatsUI.h"
#include "season/reference/SeasonReferenceData.h"
#include "season/store/DataManager_League.h"
#include "season/tow/TOWPanel.h"

void AddSeasonComponents(Scene& scene)
{
    scene.Add<SeasonReferenceData>();
    scene.Add<TOWPanel>();
    scene.Add<DataManager_League>();
    scene.Add<CareerStatsUI>();
}
