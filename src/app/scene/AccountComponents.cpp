#include "app/scene/GameScene.h"

#include "engine/scene/Scene.h"
#include "shell/starter/StarterManager.h"

void AddAccountComponents(Scene& scene)
{
    scene.Add<StarterManager>();
}
