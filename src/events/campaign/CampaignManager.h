#pragma once

#include "engine/scene/SceneSingleton.h"
#include "events/campaign/CampaignDto.h"

/// Holds the campaigns that are switched on.
class CampaignManager : public SceneSingleton<CampaignManager> {
public:
    /// In the order of the configuration. Empty until the account's campaign data first arrives.
    static inline std::vector<CampaignDto> Campaigns;

    CampaignManager();
    ~CampaignManager() override { Campaigns.clear(); }

private:
    void LoadCampaigns();
};
