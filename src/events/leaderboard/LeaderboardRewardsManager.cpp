/*
 * Refills the draw's title and special prizes each time the running board raises OnChange.
 */
#include "events/leaderboard/LeaderboardRewardsManager.h"

#include "events/leaderboard/LeaderboardConditionsManager.h"
#include "events/leaderboard/OfflineLeaderboardManager.h"

LeaderboardRewardsManager::LeaderboardRewardsManager()
{
    Listen(OfflineLeaderboardManager::OnChange, &LeaderboardRewardsManager::Initialize);
}

void LeaderboardRewardsManager::Initialize(LeagueType, LeaderPeriodType periodType)
{
    const bool isMonthly = periodType == LeaderPeriodType::Monthly;
    // Assigning a fresh view drops the previous prizes, so the list is empty when no rules are
    // found for StarsLeague. Weekly takes the seasonal title and prizes.
    view = {.title = isMonthly ? "قرعه‌کشی ماهانه" : "قرعه‌کشی فصلی"};
    if (const auto* rules = LeaderboardConditionsManager::Ins().RulesOf(LeagueType::StarsLeague))
        view.specialRewards = isMonthly ? rules->rewards.Monthly_Special : rules->rewards.Lifetime_Special;
}
