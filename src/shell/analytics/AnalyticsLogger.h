#pragma once

#include "engine/services/AnalyticsServices.h"

/// Sends an event to all three analytics services. No failure reaches the caller.
class AnalyticsLogger {
public:
    static void LogEvent(const QString& eventName, const EventParameters& parameters = {});

    static void WatchAds(const QString& adType, const QString& status);
    static void OpenPack(const QString& packId, const QString& cardType, const QString& priceType);
    static void DailyReward(int dayIndex, const QString& rewardType, int amount);
    static void Task(const QString& taskType);
};
