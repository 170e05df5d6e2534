/*
 * Keeps the claim while the user picks, then completes it with the picked index and sends it on.
 */
#include "events/campaign/CampaignRewardManager.h"

#include "engine/base/Lists.h"
#include "events/campaign/DataManager_Campaign.h"

void CampaignRewardManager::Initialize(const RewardDto& reward, const CampaignClaim& claim)
{
    _claim = claim;
    // Otherwise a pick left from an earlier reward could be claimed for this one.
    DeselectFromCache();
    view.choices =
        Map(reward.itemsId, [&](const QString& id) { return RewardItem::Of({.type = reward.type, .itemsId = {id}}); });
    view.matches = RewardKinds::StaffOf(reward.Type()) ? reward.amount : 0;
    view.panel = true;
}

Task<> CampaignRewardManager::Select()
{
    if (!view.panel || !HasIndex(view.choices, view.selected))
        co_return;
    _claim.itemSelectedIndex = view.selected;
    // Closed before the wait, so a second call meanwhile stops at the test above.
    Close();
    co_await DataManager_Campaign::ClaimReward(_claim);
}
