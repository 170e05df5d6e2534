#include "events/campaign/CampaignItem.h"

CampaignItem CampaignItem::Of(const CampaignDto& campaign, int index, const CampaignCollectionItem& record, bool isVip,
                              DateTime now)
{
    const StepDto& step = campaign.steps[index];
    const bool isLocked = campaign.OpeningOfStep(index) > now;
    return {.numberOfDay = index + 1,
            .proggressionDone = record.progression > index,
            .isCurrent = record.progression == index,
            .activeFirst = isLocked && (index == 0 || campaign.OpeningOfStep(index - 1) <= now),
            .normal = {RewardItem::Of(step.reward), record.reward > index, isLocked},
            .vip = {step.reward_vip ? RewardItem::Of(*step.reward_vip) : RewardItem{}, record.rewardVip > index,
                    isLocked || !isVip}};
}
