/*
 * Builds one step of the progress line and sets its flags from the user's counters and the clock's
 * verdict.
 */
#include "events/campaign/CampaignItem.h"

CampaignItem CampaignItem::Of(const StepDto& step, int numberOfDay)
{
    return {.numberOfDay = numberOfDay,
            .normal = {RewardItem::Of(step.reward)},
            .vip = {step.reward_vip ? RewardItem::Of(*step.reward_vip) : RewardItem{}}};
}

void CampaignItem::ProgressionDone(int progression)
{
    // With 2 steps completed, day 2 is done and day 3 is current.
    proggressionDone = progression >= numberOfDay;
    isCurrent = progression + 1 == numberOfDay;
}

void CampaignItem::RefreshRewardState(int reward, int rewardVip)
{
    normal.claimed = reward >= numberOfDay;
    vip.claimed = rewardVip >= numberOfDay;
}

void CampaignItem::LockPanel(bool isLocked, bool followsOpenStep, bool isVip)
{
    // Only the first locked step in a row follows an open one, so just that one shows the
    // countdown.
    activeFirst = isLocked && followsOpenStep;
    normal.lockPanel = isLocked;
    vip.lockPanel = isLocked || !isVip;
}
