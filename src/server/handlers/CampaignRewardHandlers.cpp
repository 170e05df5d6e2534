/*
 * Pays the rewards of campaign steps. The rewards of active campaigns are checked at start, and
 * reading an account gives it the welcome period if it has none yet. A claim is matched to an
 * active campaign, tested for obstacles, counted in the account's record and then paid.
 */
#include "engine/base/Lists.h"
#include "events/campaign/CampaignClaim.h"
#include "server/handlers/Handlers.h"
#include "server/rewards/Rewards.h"

namespace {

constexpr TimeSpan WelcomeVipPeriod = TimeSpan::Days(14);

std::vector<CampaignDto> ActiveCampaigns(const Call& call)
{
    return Filter(Map(call.config.campaign.Entries<CampaignDto>(), &OrderedMap<CampaignDto>::Entry::second),
                  &CampaignDto::isActive);
}

void CheckContent(Call& call)
{
    for (const CampaignDto& campaign : ActiveCampaigns(call)) {
        for (const StepDto& step : campaign.steps) {
            Rewards::Check(step.reward);
            if (step.reward_vip)
                Rewards::Check(*step.reward_vip);
        }
    }
}

// The default date means that no period was ever set. One that has run out is a real date, so it
// is not granted again.
void GrantWelcomeVip(Call& call, Account& account)
{
    if (account.campaign->viplen == DateTime{})
        account.campaign->viplen = call.now + WelcomeVipPeriod;
}

QString ClaimStep(Call& call)
{
    const auto claim = CampaignClaim::FromRequest(call.Payload<CampaignCollectionItem>());
    const std::vector<CampaignDto> campaigns = ActiveCampaigns(call);
    const CampaignDto& campaign =
        Required(FindBy(campaigns, &CampaignDto::campaignId, claim.campaignId), "این ماموریت پایان یافته است.");
    const RewardDto& reward = Required(claim.RewardIn(campaign));
    Require(reward.Type() != RewardType::Special);
    // Index 0 passes for any reward, as it is also what a claim without a choice carries. Any
    // other index needs a "Select" reward and an item at that place: with three items, 1 and 2
    // pass and 3 is refused.
    Require(claim.itemSelectedIndex == 0 ||
            (reward.subtype == "Select" && HasIndex(reward.itemsId, claim.itemSelectedIndex)));

    Account& account = call.Caller();
    const bool isSquadFull = Count(account.squad->players) >= account.squad->maxPlayer;
    // An empty text means that the claim may go on; otherwise the text is the refusal. The test
    // reads the campaign record, so it has to run before the claim is counted there.
    const QString obstacle = claim.Obstacle(campaign, *account.campaign, isSquadFull, call.now);
    Require(obstacle.isEmpty(), obstacle);

    claim.CountIn(campaign.RecordIn(*account.campaign));
    const GrantedReward granted = Rewards::Pay(account, RewardKinds::Picked(reward, claim.itemSelectedIndex));
    return Json::Write(CampaignClaim::Reply{true, CampaignClaim::ToPayload(granted)});
}

} // namespace

void AddCampaignRewardHandlers(HandlerTable& table)
{
    table.Listen(table.OnStart, CheckContent);
    table.Listen(table.OnAccountRead, GrantWelcomeVip);
    table.Add("RequestToClaimCampaignRewardV2", ClaimStep);
}
