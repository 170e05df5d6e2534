/*
 * Carries the user's actions to the running campaigns and brings rewards back. The reports that
 * take a condition type differ only in the test they hand to Report, which picks the campaigns
 * whose open step fits and awaits UpdateConditionFinal for one after another. The shared state is
 * DataManager::data->campaign: it changes only after the server has accepted a report or granted a
 * claim, and OnReciveCampaign is raised after each such change.
 */
#include "events/campaign/DataManager_Campaign.h"

#include "core/Hooks.h"
#include "core/data/DataManager.h"
#include "core/util/Utilities.h"
#include "events/campaign/CampaignClaim.h"
#include "events/campaign/CampaignManager.h"
#include "events/rewards/RewardApplication.h"
#include "net/requests/Requests.h"

namespace {

Task<> Report(CampaignConditionType type, int target, std::function<bool(const ConditionDto&)> isMet)
{
    // The copy keeps the loop's iteration valid across the co_await, whatever happens to
    // CampaignManager::Campaigns meanwhile.
    const std::vector<CampaignDto> campaigns = CampaignManager::Campaigns;
    for (const CampaignDto& campaign : campaigns) {
        // The clock and the user's record are read anew for each campaign, since the reports
        // before it may have taken time and changed the progress.
        const DateTime now = Utilities::GetCurTime();
        if (!campaign.IsRunning(now))
            continue;
        const StepDto* step = campaign.OpenStep(campaign.RecordIn(DataManager::data->campaign).progression, now);
        if (step && step->condition.type == type && isMet(step->condition))
            co_await DataManager_Campaign::UpdateConditionFinal(campaign.title, campaign.campaignId, target);
    }
}

} // namespace

Task<> DataManager_Campaign::UpdateCondition(CampaignConditionType type, int target)
{
    return Report(type, target, [](const ConditionDto&) { return true; });
}

Task<> DataManager_Campaign::UpdateConditionPlayerType(CampaignConditionType type, int target)
{
    // The list of starters is captured when the report is made, so a squad change during the waits
    // doesn't affect it. The formation and tactic tests below read the team when each campaign is
    // tested instead.
    return Report(type, target, [starters = DataManager::data->squad.OnBoardPlayers()](const ConditionDto& condition) {
        // With an amount of 3, four starters of the wanted card type pass (4 >= 3) and two don't.
        return std::ranges::count(starters, condition.playerType, &Player::cardType) >= condition.amount;
    });
}

Task<> DataManager_Campaign::UpdateConditionFormation(CampaignConditionType type, int target)
{
    return Report(type, target, [](const ConditionDto& condition) {
        return condition.formationId == EnumName(DataManager::data->team.formationType);
    });
}

Task<> DataManager_Campaign::UpdateConditionTactic(CampaignConditionType type, int target)
{
    return Report(type, target, [](const ConditionDto& condition) {
        return condition.tacticId == EnumName(DataManager::data->team.tacticType);
    });
}

Task<> DataManager_Campaign::UpdateConditionFinal(QString campaignTitle, QString campaignId, int target)
{
    const CampaignCollectionItem report{.campaignId = campaignId, .conditionTarget = target};
    const auto reply =
        co_await RequestToUpdateCampaignConditionTarget::RequestAs<CampaignReportReply>(Json::Write(report));
    const auto [isAccepted, isCompleted, progression, conditionTarget] = reply.value_or(CampaignReportReply{});
    Campaign& progress = DataManager::data->campaign;
    // Looked up after the reply, because a pointer into the list could not be relied on across the
    // wait.
    CampaignCollectionItem* record = FindBy(progress.items, &CampaignCollectionItem::campaignId, campaignId);
    if (!isAccepted || !record)
        co_return;

    // Between completions the count is kept by adding here. When the step completes, the server's
    // numbers replace the sum: a count of 3 with a report of 2 becomes 5, and then whatever
    // conditionTarget the reply holds.
    record->conditionTarget += target;
    if (isCompleted) {
        record->progression = progression;
        record->conditionTarget = conditionTarget;
        Hooks::OnSuccessToast.Raise("ماموریت " + campaignTitle + " انجام شد");
    }
    DataManager::OnReciveCampaign.Raise(progress);
}

Task<> DataManager_Campaign::ClaimReward(CampaignClaim claim)
{
    const auto reply =
        co_await RequestToClaimCampaignRewardV2::RequestAs<CampaignClaim::Reply>(Json::Write(claim.ToRequest()));
    const auto [isGranted, payload] = reply.value_or(CampaignClaim::Reply{});
    // The campaigns may have changed during the wait, so the campaign is found again by its id.
    const CampaignDto* campaign = CampaignManager::Current(claim.campaignId);
    if (!isGranted || !campaign)
        co_return;
    // The claim must name a reward that this campaign has, as the result of RewardIn is used
    // untested.
    const RewardModel reward = RewardKinds::Picked(*claim.RewardIn(*campaign), claim.itemSelectedIndex);
    // A reward that isn't applied is neither counted nor announced, so the record changes only
    // together with the user's goods.
    if (!RewardApplication::Apply(CampaignClaim::FromPayload(reward, payload)))
        co_return;
    claim.CountIn(campaign->RecordIn(DataManager::data->campaign));
    DataManager::OnReciveCampaign.Raise(DataManager::data->campaign);
}
