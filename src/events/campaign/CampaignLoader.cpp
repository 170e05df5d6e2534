/*
 * Fills the details panel from its own copy of the campaign and the user's current record.
 * `Initialize` sets the fixed texts and starts the countdowns. `Refresh` rebuilds the condition,
 * the steps and the lock countdown, and runs again when campaign data arrives, a locked step opens
 * or the VIP period ends. A claim must pass the shared checks before it goes to
 * `DataManager_Campaign` or to the picker.
 */
#include "events/campaign/CampaignLoader.h"

#include "core/data/DataManager.h"
#include "core/data/DataManager_Squad.h"
#include "core/util/Utilities.h"
#include "engine/base/Lists.h"
#include "engine/base/Maths.h"
#include "events/campaign/CampaignHelper.h"
#include "events/campaign/CampaignManager.h"
#include "events/campaign/CampaignRewardManager.h"
#include "events/campaign/ConditionManager.h"
#include "events/campaign/DataManager_Campaign.h"
#include "shell/navigation/CanvasManager.h"
#include "shell/notices/LocalNotificationManager.h"

CampaignLoader::CampaignLoader()
{
    Listen(DataManager::OnReciveCampaign, &CampaignLoader::Refresh);
    Listen(CanvasManager::OnCanvasHidden, [this](CanvasType type) {
        if (type == CanvasType::Campaign)
            Close();
    });
}

void CampaignLoader::Initialize(const QString& campaignId)
{
    const CampaignDto* campaign = CampaignManager::Current(campaignId);
    if (!campaign) {
        LocalNotificationManager::Ins().Error(
            "! این کمپین از سرور نیومده یا پاسخ خراب است. لطفا بازی رو ببندید و دوباره باز کنید");
        // Also stops the countdowns of a campaign that was open before.
        Close();
        return;
    }
    // A copy, so the open panel does not depend on the manager's list, which can be cleared.
    _campaign = *campaign;
    // Replaces the whole view, so nothing of the previous campaign stays. This must come before
    // the countdown, which writes its text at once, and before `Refresh`, which does nothing while
    // `panel` is false.
    view = {.panel = true,
            .icon = CampaignHelper::GetSprite(_campaign.bannerId),
            .iconUrl = _campaign.campaigImageUrl,
            .title = _campaign.title,
            .description = _campaign.description,
            .hasLink = !_campaign.campaignLink.isEmpty(),
            .campaignLinkTitle = _campaign.campaignLinkTitle};
    _countdown.Start(_campaign, [this](const QString& text) { view.timerTxt = text; });
    Refresh();
    _vipCountdown.Start(DataManager::data->campaign.viplen, {}, [this] { Refresh(); });
}

void CampaignLoader::Close()
{
    view.panel = false;
    _countdown.Stop();
    _lockCountdown.Stop();
    _vipCountdown.Stop();
}

void CampaignLoader::OpenLink()
{
    Utilities::OpenUrl(_campaign.campaignLink);
}

Task<> CampaignLoader::Claim(int rewardIndex, bool isVip)
{
    // The selected index stays 0, the entry that a "Static" reward grants; the picker sets it for
    // a "Select" one.
    const CampaignClaim claim{_campaign.campaignId, rewardIndex, isVip};
    // Looked up before `Obstacle`, which uses the reward without testing for null.
    const RewardDto* reward = claim.RewardIn(_campaign);
    if (!reward)
        co_return;
    const QString obstacle = claim.Obstacle(_campaign, DataManager::data->campaign, DataManager_Squad::IsMaxPlayer(),
                                            Utilities::GetCurTime());
    if (!obstacle.isEmpty()) {
        LocalNotificationManager::Ins().Error(obstacle);
        co_return;
    }
    // Nothing is claimed for a special reward, and `Obstacle` lets later steps pass over it.
    if (reward->Type() == RewardType::Special)
        co_return;
    if (RewardKinds::ResourceOf(reward->Type()) || reward->subtype == "Static")
        co_await DataManager_Campaign::ClaimReward(claim);
    else if (reward->subtype == "Select")
        CampaignRewardManager::Ins().Initialize(*reward, claim);
}

void CampaignLoader::Refresh()
{
    if (!view.panel)
        return;
    const CampaignCollectionItem record = _campaign.RecordIn(DataManager::data->campaign);
    ShowCondition(record);
    ShowSteps(record);
    CountToNextStep();
}

void CampaignLoader::ShowCondition(const CampaignCollectionItem& record)
{
    if (_campaign.steps.empty()) {
        view.description = "این کمپین در حال حاضر در دسترس نیست.\nلطفاً بعداً تلاش کنید.";
        view.nextCondition = "در انتظار به‌روزرسانی";
        view.conditionTarget = "<color=grey>—</color> / 0";
        return;
    }
    const int stepCount = Count(_campaign.steps);
    const bool isFinished = record.progression >= stepCount;
    // A finished campaign has a progression one past the last step, so the clamp keeps showing the
    // last condition.
    const ConditionDto& condition = _campaign.steps[std::clamp(record.progression, 0, stepCount - 1)].condition;
    // Completing a step resets its count to 0, so a finished campaign shows the full target
    // instead.
    const int reached = isFinished ? condition.target : record.conditionTarget;
    view.nextCondition = isFinished ? CampaignCountdown::EndedText : ConditionManager(condition);
    view.conditionProggression = InverseLerp(0, condition.target, reached);
    view.conditionTarget = QString("<color=grey>%1</color> / %2").arg(condition.target).arg(reached);
}

void CampaignLoader::ShowSteps(const CampaignCollectionItem& record)
{
    const DateTime now = Utilities::GetCurTime();
    view.focus = record.reward;
    view.items.clear();
    for (int index = 0; index < Count(_campaign.steps); ++index) {
        CampaignItem item = CampaignItem::Of(_campaign.steps[index], index + 1);
        item.ProgressionDone(record.progression);
        item.RefreshRewardState(record.reward, record.rewardVip);
        // The item before this one tells whether the lock starts here, so each must be added
        // before the next is made. The test for index 0 keeps `back()` off an empty list. With
        // steps 0 and 1 open and 2 and 3 locked, only step 2 gets the countdown.
        item.LockPanel(_campaign.OpeningOfStep(index) > now, index == 0 || !view.items.back().normal.lockPanel,
                       DataManager::data->campaign.IsVip(now));
        view.items.push_back(item);
    }
}

void CampaignLoader::CountToNextStep()
{
    // Stopped even when no locked step is left, or the old count would go on.
    _lockCountdown.Stop();
    if (const CampaignItem* next = FindIf(view.items, &CampaignItem::activeFirst)) {
        // `numberOfDay` counts from 1 and the opening from 0. At the end `Refresh` unlocks the
        // step and comes back here for the next locked one.
        _lockCountdown.Start(
            _campaign.OpeningOfStep(next->numberOfDay - 1),
            [this](double seconds) {
                view.lockTxt = "باز شدن ماموریت در " + Utilities::ConvertTimeToDay_Semi(seconds);
            },
            [this] { Refresh(); });
    }
}
