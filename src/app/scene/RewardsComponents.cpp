#include "app/scene/GameScene.h"

#include "engine/scene/Scene.h"

void AddRewardsComponents(Scene&) {}
