#pragma once

#include "engine/scene/SceneSingleton.h"
#include "events/campaign/CampaignCountdown.h"
#include "shell/notices/AlertBase.h"

#include <list>

/// One campaign of the list.
struct CampaignBanner {
    QString campaignId;
    QString icon;
    QString iconUrl;
    QString title;
    QString description;
    QString timerTxt;
    QString totalRewards;
    /// The share of the steps that is completed.
    float fill = 0;
    /// A completed step has a free reward that is still to be claimed.
    bool alert = false;
};

/// Holds the campaigns that are switched on, and lists them as banners.
class CampaignManager : public SceneSingleton<CampaignManager> {
public:
    /// In the order of the configuration. Empty until the account's campaign data first arrives.
    static inline std::vector<CampaignDto> Campaigns;

    static inline Event<bool> OnActiveAlert;

    struct View {
        std::vector<CampaignBanner> banners;
        /// What is left of the user's VIP period; empty outside one.
        QString vipTimer;
    } view;

    /// Null for an id that is not among `Campaigns`.
    static const CampaignDto* Current(const QString& campaignId);

    CampaignManager();
    ~CampaignManager() override { Campaigns.clear(); }

private:
    void Initialize();
    void LoadCampaigns();
    void AddBanner(const CampaignDto& campaign);

    std::list<CampaignCountdown> _countdowns;
    Countdown _vipCountdown;
};

struct CampaignAlert : AlertBase {
    CampaignAlert() : AlertBase(CampaignManager::OnActiveAlert) {}
};

BOOST_DESCRIBE_STRUCT(CampaignBanner, (),
                      (campaignId, icon, iconUrl, title, description, timerTxt, totalRewards, fill, alert))
BOOST_DESCRIBE_STRUCT(CampaignManager::View, (), (banners, vipTimer))
BOOST_DESCRIBE_STRUCT(CampaignManager, (), ())
BOOST_DESCRIBE_STRUCT(CampaignAlert, (), ())
