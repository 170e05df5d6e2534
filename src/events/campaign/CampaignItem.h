#pragma once

#include "events/campaign/CampaignDto.h"
#include "events/rewards/RewardItem.h"

/// A step's reward on one of the two tracks.
struct CampaignRewardSlot {
    /// Shows nothing for a step without a VIP reward.
    RewardItem item;
    bool claimed = false;
    /// The step has not opened yet, or the track is closed to the user.
    bool lockPanel = false;
};

/// One step on a campaign's progress line.
struct CampaignItem {
    /// Counted from 1.
    int numberOfDay = 0;
    bool proggressionDone = false;
    /// The step that the user is working on.
    bool isCurrent = false;
    /// The first step that is still to open, which shows the countdown.
    bool activeFirst = false;
    CampaignRewardSlot normal;
    CampaignRewardSlot vip;

    static CampaignItem Of(const StepDto& step, int numberOfDay);

    // The arguments count the steps completed, and the rewards claimed on each track.
    void ProgressionDone(int progression);
    void RefreshRewardState(int reward, int rewardVip);

    void LockPanel(bool isLocked, bool followsOpenStep, bool isVip);
};

BOOST_DESCRIBE_STRUCT(CampaignRewardSlot, (), (item, claimed, lockPanel))
BOOST_DESCRIBE_STRUCT(CampaignItem, (), (numberOfDay, proggressionDone, isCurrent, activeFirst, normal, vip))
