#pragma once

#include "core/model/EventEnums.h"
#include "engine/tasks/Task.h"

#include <QString>

/// How every feature tells the campaigns what the user has done. A report that fails is lost, not queued.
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
};
