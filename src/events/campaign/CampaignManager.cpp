#include "events/campaign/CampaignManager.h"

#include "core/data/DataManager.h"
#include "shell/startup/ConfigManager.h"

CampaignManager::CampaignManager()
{
    Listen(DataManager::OnReciveCampaign, &CampaignManager::LoadCampaigns);
}

void CampaignManager::LoadCampaigns()
{
    if (!Campaigns.empty())
        return;
    for (const auto& [key, campaign] : ConfigManager::file.campaign.Entries<CampaignDto>()) {
        if (campaign.isActive)
            Campaigns.push_back(campaign);
    }
}
