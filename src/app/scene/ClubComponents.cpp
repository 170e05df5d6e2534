#include "app/scene/GameScene.h"

#include "club/stadium/FanbaseManager.h"
#include "engine/scene/Scene.h"

void AddClubComponents(Scene& scene)
{
    scene.Add<FanbaseManager>();
}
