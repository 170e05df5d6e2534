#pragma once

#include "core/model/EventEnums.h"
#include "engine/tasks/Task.h"

#include <QString>

struct CampaignClaim;

/// How every feature tells the campaigns what the user has done, and how their rewards are claimed. A report that fails
/// is lost, not queued.
class DataManager_Campaign {
public:
    /// Reports `target` units, 0 included, to each campaign whose open step waits for that kind, one after another.
    static Task<> UpdateCondition(CampaignConditionType type, int target);

    // The same, but only to steps whose rarity, formation or tactic the user's team has.
    static Task<> UpdateConditionPlayerType(CampaignConditionType type, int target);
    static Task<> UpdateConditionFormation(CampaignConditionType type, int target);
    static Task<> UpdateConditionTactic(CampaignConditionType type, int target);

    /// One report to one campaign.
    static Task<> UpdateConditionFinal(QString campaignTitle, QString campaignId, int target);

    /// Sends a claim that has passed its rules, and applies and counts what the server grants.
    static Task<> ClaimReward(CampaignClaim claim);
};
