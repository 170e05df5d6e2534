#pragma once

#include "engine/scene/SceneSingleton.h"
#include "events/campaign/CampaignCountdown.h"
#include "events/campaign/CampaignItem.h"

/// The details of one campaign: what to do next, and the steps with their rewards. It follows the user's progress
/// for as long as it is open.
class CampaignLoader : public SceneSingleton<CampaignLoader> {
public:
    struct View {
        bool panel = false;
        QString icon;
        QString iconUrl;
        QString title;
        QString description;
        bool hasLink = false;
        QString campaignLinkTitle;
        QString timerTxt;
        QString nextCondition;
        QString conditionTarget;
        float conditionProggression = 0;
        std::vector<CampaignItem> items;
        /// The step that the line opens at: the first whose free reward is unclaimed.
        int focus = 0;
        /// The countdown of the next step to open.
        QString lockTxt;
    } view;

    CampaignLoader();

    void Initialize(const QString& campaignId);
    void Close();
    void OpenLink();

    // Each claims the reward of a step, counted from 0, or opens the picker when it offers a choice.
    Task<> ClaimNormal(int rewardIndex) { return Claim(rewardIndex, false); }
    Task<> ClaimVip(int rewardIndex) { return Claim(rewardIndex, true); }

private:
    Task<> Claim(int rewardIndex, bool isVip);
    void Refresh();
    void ShowCondition(const CampaignCollectionItem& record);
    void ShowSteps(const CampaignCollectionItem& record);
    void CountToNextStep();

    CampaignDto _campaign;
    CampaignCountdown _countdown;
    Countdown _lockCountdown;
    /// Closes the VIP track when the period ends.
    Countdown _vipCountdown;
};

BOOST_DESCRIBE_STRUCT(CampaignLoader::View, (),
                      (panel, icon, iconUrl, title, description, hasLink, campaignLinkTitle, timerTxt, nextCondition,
                       conditionTarget, conditionProggression, items, focus, lockTxt))
BOOST_DESCRIBE_STRUCT(CampaignLoader, (), (Initialize, Close, OpenLink, ClaimNormal, ClaimVip))
