#pragma once

#include "core/model/Progress.h"
#include "events/RewardDto.h"

/// What completes a step: `target` units of one kind of deed.
struct ConditionDto {
    CampaignConditionType type = {};
    int target = 0;
    /// For the kinds that look at the team: a rarity, a formation or a tactic by name.
    QString playerType;
    QString formationId;
    QString tacticId;
    /// How many starters of `playerType` it takes.
    int amount = 0;
};

struct StepDto {
    ConditionDto condition;
    RewardDto reward;
    std::optional<RewardDto> reward_vip;
};

/// The reply to a report: accepted, step completed, the steps completed, and the progress in the current step.
using CampaignReportReply = std::tuple<bool, bool, int, int>;

/// A chain of steps that open day by day and are completed in order.
struct CampaignDto {
    QString campaignId;
    QString title;
    QString description;
    QString bannerId;
    QString campaignLinkTitle;
    QString campaignLink;
    QString campaigImageUrl;
    bool isActive = false;
    DateTime startTime;
    DateTime expireTime;
    /// 0 opens every step at the start.
    int stepsPerDay = 0;
    std::vector<StepDto> steps;

    DateTime OpeningOfStep(int index) const;
    bool IsRunning(DateTime now) const { return isActive && startTime <= now && now <= expireTime; }

    /// The step that follows this many completed ones; null when none is left or it has not opened yet.
    const StepDto* OpenStep(int progression, DateTime now) const;

    /// The user's progress in this campaign, which is added when there is none yet.
    CampaignCollectionItem& RecordIn(Campaign& progress) const;

    /// Adds to the open step, if there is one. What goes beyond its target does not carry over to the next.
    CampaignReportReply Advance(Campaign& progress, int amount, DateTime now) const;
};

BOOST_DESCRIBE_STRUCT(ConditionDto, (), (type, target, playerType, formationId, tacticId, amount))
BOOST_DESCRIBE_STRUCT(StepDto, (), (condition, reward, reward_vip))
BOOST_DESCRIBE_STRUCT(CampaignDto, (),
                      (campaignId, title, description, bannerId, campaignLinkTitle, campaignLink, campaigImageUrl,
                       isActive, startTime, expireTime, stepsPerDay, steps))
