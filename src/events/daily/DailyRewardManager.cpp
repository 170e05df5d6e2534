/*
 * Shows the strip of daily rewards and claims the current one. Initialize derives the view from
 * the DailyReward record and starts a countdown, whose end enables the button. Claim updates that
 * record and raises OnReciveDailyReward, which leads back to Initialize for the next day.
 */
#include "events/daily/DailyRewardManager.h"

#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "core/util/Utilities.h"
#include "economy/counters/ResourceHelper.h"
#include "events/campaign/DataManager_Campaign.h"
#include "shell/analytics/AnalyticsLogger.h"
#include "shell/startup/ConfigManager.h"

DailyRewardManager::DailyRewardManager()
{
    Listen(DataManager::OnReciveDailyReward, &DailyRewardManager::Initialize);
}

void DailyRewardManager::Initialize(const DailyReward& dailyReward)
{
    // Without any configured days the divisor below is 1, so the day is 0 and the strip is empty.
    _days = ConfigManager::file.reward.Entry<std::vector<DailyRewardModel>>("DailyReward");

    // Only the server wraps the count, so the game's own runs on past the last day.
    view.day = dailyReward.session % std::max(1, Count(_days));
    view.items.clear();
    // Count(view.items) is the index of the day being added, so the days before the current one
    // are checked: with view.day 2, those at 0 and 1.
    for (const DailyRewardModel& day : _days)
        view.items.push_back({ResourceHelper::GetIcon(day.rewardType), day.reward, Count(view.items) < view.day});

    // Cleared before the countdown starts, so that its end has the last word on the button and the
    // alert.
    SetReady(false);
    _countdown.Start(
        dailyReward.time, [this](double seconds) { view.timer = Utilities::ConvertTimeToDay_Semi(seconds); },
        [this] {
            view.timer = "برداشت جایزه!";
            SetReady(true);
        });
}

void DailyRewardManager::SetReady(bool isReady)
{
    view.claimButton = isReady;
    OnDailyRewardReady.Raise(isReady);
}

Task<> DailyRewardManager::Claim()
{
    if (!view.claimButton || !co_await DataManager_Resources::ClaimDailyReward())
        co_return;
    // Logged before the event below, after which view.day points at the next day.
    if (HasIndex(_days, view.day))
        AnalyticsLogger::DailyReward(view.day, _days[view.day].rewardType, _days[view.day].reward);

    DailyReward& record = DataManager::data->dailyReward;
    ++record.session;
    record.time = (Utilities::GetCurTime() + TimeSpan::Days(1)).ticks;
    DataManager::OnReciveDailyReward.Raise(record);
    co_await DataManager_Campaign::UpdateCondition(CampaignConditionType::CollectDailyRewards, 1);
}
