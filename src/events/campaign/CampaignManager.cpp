/*
 * Loads the active campaigns from the configuration and turns them into banners with the user's
 * progress. Each arrival of campaign data rebuilds the banners and their countdowns, and then
 * raises the alert if a banner has a free reward waiting. The campaigns themselves are read again
 * only while the list is empty.
 */
#include "events/campaign/CampaignManager.h"

#include "core/data/DataManager.h"
#include "core/util/Utilities.h"
#include "engine/base/Lists.h"
#include "engine/base/Maths.h"
#include "events/campaign/CampaignHelper.h"
#include "shell/startup/ConfigManager.h"

#include <QDebug>

CampaignManager::CampaignManager()
{
    Listen(DataManager::OnReciveCampaign, &CampaignManager::Initialize);
}

const CampaignDto* CampaignManager::Current(const QString& campaignId)
{
    // Points into `Campaigns`, so the result must not be kept once that list changes.
    return FindBy(Campaigns, &CampaignDto::campaignId, campaignId);
}

void CampaignManager::Initialize()
{
    if (Campaigns.empty())
        LoadCampaigns();
    // The countdowns go before the banners, because their callbacks write to banners by index.
    _countdowns.clear();
    view.banners.clear();
    for (const CampaignDto& campaign : Campaigns)
        AddBanner(campaign);
    _vipCountdown.Start(
        DataManager::data->campaign.viplen,
        [this](double seconds) { view.vipTimer = Utilities::ConvertTimeToDay_Semi(seconds); },
        [this] { view.vipTimer.clear(); });
    OnActiveAlert.Raise(std::ranges::any_of(view.banners, &CampaignBanner::alert));
}

void CampaignManager::LoadCampaigns()
{
    const ConfigSection& section = ConfigManager::file.campaign;
    try {
        for (const auto& [key, text] : section.data) {
            if (const auto campaign = section.Entry<CampaignDto>(key); campaign.isActive)
                Campaigns.push_back(campaign);
        }
    } catch (const Error& error) {
        // The account can do without the campaigns that follow.
        qWarning() << error.Message();
    }
}

void CampaignManager::AddBanner(const CampaignDto& campaign)
{
    // Adds an empty record to the user's data when this campaign has none yet.
    const CampaignCollectionItem& record = campaign.RecordIn(DataManager::data->campaign);
    const int index = Count(view.banners);
    // With 3 of 12 steps completed the fill is 0.25, and the alert is on while fewer than 3 free
    // rewards are claimed.
    view.banners.push_back({.campaignId = campaign.campaignId,
                            .icon = CampaignHelper::GetSprite(campaign.bannerId),
                            .iconUrl = campaign.campaigImageUrl,
                            .title = campaign.title,
                            .description = campaign.description,
                            .totalRewards = QString::number(campaign.steps.size()) + " جایزه",
                            .fill = InverseLerp(0, Count(campaign.steps), record.progression),
                            .alert = record.reward < record.progression});
    // Captures the index because a later `push_back` may move the banners. The countdowns sit in a
    // list, which leaves them in place as it grows, since their callbacks hold their own address.
    _countdowns.emplace_back().Start(campaign,
                                     [this, index](const QString& text) { view.banners[index].timerTxt = text; });
}
