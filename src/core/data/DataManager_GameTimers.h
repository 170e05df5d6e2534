#pragma once

#include "core/model/DataStruct.h"
#include "core/model/ResourceType.h"

/// The cool-downs of the free rewards and timed offers. A check that finds one still running shows a toast.
class DataManager_GameTimers {
public:
    static void SetAnalyzeTimer();
    static bool CheckTimer();

    /// Energy has no cool-down.
    static void SetShopRewardTimer(ResourceType resourceType);
    static bool CheckShopAdsRewardsTimer(ResourceType resourceType);

    /// When that reward or offer is next ready, in ticks.
    static std::int64_t ShopRewardTime(ResourceType resourceType);

    static bool CheckPackTimers();
    static void SetPackValues(const PackTimerStruct& packTimer);
};
