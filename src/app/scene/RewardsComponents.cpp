/*
 * Creates the campaign, daily reward, task, code, inbox, prize and Nowruz components, none of
 * which is passed to another.
 */
#include "app/scene/GameScene.h"

#include "engine/scene/Scene.h"
#include "events/campaign/CampaignLoader.h"
#include "events/campaign/CampaignManager.h"
#include "events/campaign/CampaignRewardManager.h"
#include "events/codes/InviteUiManager.h"
#include "events/codes/PromoCodeManager.h"
#include "events/daily/DailyRewardManager.h"
#include "events/daily/TaskManager.h"
#include "events/inbox/ServerMessagesManager.h"
#include "events/prize/PrizeManager.h"
#include "events/seasonal/NowruzPanel.h"

void AddRewardsComponents(Scene& scene)
{
    scene.Add<CampaignManager>();
    scene.Add<CampaignLoader>();
    scene.Add<CampaignRewardManager>();
    // The alert follows its manager, as DailyRewardAlert and TaskAlert do below, so the manager is
    // the first to hear an event that both listen to.
    scene.Add<CampaignAlert>();
    scene.Add<DailyRewardManager>();
    scene.Add<DailyRewardAlert>();
    scene.Add<TaskManager>();
    scene.Add<TaskAlert>();
    scene.Add<PromoCodeManager>();
    scene.Add<InviteUiManager>();
    scene.Add<ServerMessagesManager>();
    scene.Add<PrizeManager>();
    scene.Add<NowruzPanel>();
}
