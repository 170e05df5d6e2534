/*
 * Turns a claim into a request and back, and decides whether it may go ahead. `RewardIn` finds
 * what the step promises on the chosen track, and `Obstacle` tests the claim against the user's
 * record and the clock. `CountIn` moves that track's counter past the step. The payload pair
 * shortens a granted reward to text and rebuilds it from the reward that the receiver already
 * knows.
 */
#include "events/campaign/CampaignClaim.h"

#include "engine/base/Lists.h"
#include "engine/json/Json.h"

namespace {

/// The `rewardVip` of a request for the free track.
constexpr int NotVip = -1;

/// A track's counter can only say "claimed up to here", so no reward before the claimed one may still be waiting.
bool SkipsAReward(CampaignClaim claim, const CampaignDto& campaign, int claimed)
{
    // Counts down on its own copy of the claim: for step 4 with 2 claimed it looks at steps 3 and
    // 2. Special rewards, and steps with no reward on this track, do not block.
    while (--claim.rewardIndex >= claimed) {
        const RewardDto* reward = claim.RewardIn(campaign);
        if (reward && reward->Type() != RewardType::Special)
            return true;
    }
    return false;
}

} // namespace

CampaignClaim CampaignClaim::FromRequest(const CampaignCollectionItem& body)
{
    return {body.campaignId, body.reward, body.rewardVip != NotVip, body.conditionTarget};
}

CampaignCollectionItem CampaignClaim::ToRequest() const
{
    // `reward` names the step on both tracks; `rewardVip` tells which track is meant.
    return {.campaignId = campaignId,
            .reward = rewardIndex,
            .rewardVip = isVip ? rewardIndex : NotVip,
            .conditionTarget = itemSelectedIndex};
}

const RewardDto* CampaignClaim::RewardIn(const CampaignDto& campaign) const
{
    if (!HasIndex(campaign.steps, rewardIndex))
        return nullptr;
    const StepDto& step = campaign.steps[rewardIndex];
    if (!isVip)
        return &step.reward;
    return step.reward_vip ? &*step.reward_vip : nullptr;
}

QString CampaignClaim::Obstacle(const CampaignDto& campaign, Campaign progress, bool isSquadFull, DateTime now) const
{
    // `progress` is a copy, so a record added here does not reach the caller.
    const CampaignCollectionItem& record = campaign.RecordIn(progress);
    const int claimed = isVip ? record.rewardVip : record.reward;
    if (isVip && !progress.IsVip(now))
        return "برای دریافت جایزه‌های ویژه، اشتراک ویژه شما باید فعال باشد";
    if (RewardIn(campaign)->Type() == RewardType::Player && isSquadFull)
        return "تعداد بازیکن‌های ترکیب شما به حداکثر تعداد رسیده است.";
    if (campaign.OpeningOfStep(rewardIndex) > now)
        return "ماموریت شروع نشده است";
    if (record.progression <= rewardIndex)
        return "برای دریافت جایزه، ماموریت را انجام دهید";
    if (claimed > rewardIndex)
        return "این جایزه را قبلا دریافت کرده‌اید";
    if (SkipsAReward(*this, campaign, claimed))
        return "ابتدا جایزه مرحله‌های قبل را دریافت کنید";
    return {};
}

// Sets the counter instead of adding one, so special rewards that were passed over count too: step
// 4 claimed after a special step 3 gives 5.
void CampaignClaim::CountIn(CampaignCollectionItem& record) const
{
    (isVip ? record.rewardVip : record.reward) = rewardIndex + 1;
}

QString CampaignClaim::ToPayload(const GrantedReward& granted)
{
    const auto& [type, text] = granted;
    if (type == RewardType::Player)
        return QString::number(Json::Read<GrantedPlayer>(text).second);
    return RewardKinds::StaffOf(type) ? Json::Read<GrantedStaff>(text).first : text;
}

GrantedReward CampaignClaim::FromPayload(const RewardModel& reward, const QString& payload)
{
    if (reward.type == RewardType::Player) {
        // Text that is not a number gives an empty payload, with the reward's type kept.
        const auto uid = Json::TryRead<std::int64_t>(payload);
        return {reward.type, uid ? Json::Write(GrantedPlayer{reward.rewardId, *uid}) : QString()};
    }
    return {reward.type,
            RewardKinds::StaffOf(reward.type) ? Json::Write(GrantedStaff{payload, reward.amount}) : payload};
}
