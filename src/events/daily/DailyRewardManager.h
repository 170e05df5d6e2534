#pragma once

#include "core/config/ConfigEntries.h"
#include "core/model/Progress.h"
#include "core/util/Countdown.h"
#include "engine/scene/SceneSingleton.h"
#include "shell/notices/AlertBase.h"

/// One day of the strip.
struct DailyRewardItem {
    QString icon;
    int count = 0;
    bool checkObject = false;
};

/// The login reward: a cycle of days, of which one can be claimed every 24 hours.
class DailyRewardManager : public SceneSingleton<DailyRewardManager> {
public:
    static inline Event<bool> OnDailyRewardReady;

    struct View {
        std::vector<DailyRewardItem> items;
        /// The index of the next day to claim.
        int day = 0;
        QString timer;
        bool claimButton = false;
    } view;

    DailyRewardManager();

    Task<> Claim();

private:
    void Initialize(const DailyReward& dailyReward);
    void SetReady(bool isReady);

    std::vector<DailyRewardModel> _days;
    Countdown _countdown;
};

struct DailyRewardAlert : AlertBase {
    DailyRewardAlert() : AlertBase(DailyRewardManager::OnDailyRewardReady) {}
};

BOOST_DESCRIBE_STRUCT(DailyRewardItem, (), (icon, count, checkObject))
BOOST_DESCRIBE_STRUCT(DailyRewardManager::View, (), (items, day, timer, claimButton))
BOOST_DESCRIBE_STRUCT(DailyRewardManager, (), (Claim))
BOOST_DESCRIBE_STRUCT(DailyRewardAlert, (), ())
