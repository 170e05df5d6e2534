#include "app/scene/GameScene.h"

#include "engine/scene/Scene.h"
#include "events/campaign/CampaignManager.h"

void AddRewardsComponents(Scene& scene)
{
    scene.Add<CampaignManager>();
}
