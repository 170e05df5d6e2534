#pragma once

#include "events/campaign/CampaignDto.h"
#include "events/rewards/RewardKinds.h"

/// The claim of one step's reward, with the rules that the game and the server both hold it to.
struct CampaignClaim {
    /// Whether the reward was granted, and its payload.
    using Reply = std::pair<bool, QString>;

    QString campaignId;
    /// The step, counted from 0.
    int rewardIndex = 0;
    bool isVip = false;
    /// The entry taken of the reward's `itemsId`.
    int itemSelectedIndex = 0;

    static CampaignClaim FromRequest(const CampaignCollectionItem& body);
    CampaignCollectionItem ToRequest() const;

    /// Null when the campaign has no such step, or the step no reward on that track.
    const RewardDto* RewardIn(const CampaignDto& campaign) const;

    /// Why the claim cannot be made, in words for the user; empty when it can. The reward must exist.
    QString Obstacle(const CampaignDto& campaign, Campaign progress, bool isSquadFull, DateTime now) const;

    void CountIn(CampaignCollectionItem& record) const;

    // Both sides know the reward, so the reply carries only the wallet, the new card's uid or the member's id.
    static QString ToPayload(const GrantedReward& granted);
    static GrantedReward FromPayload(const RewardModel& reward, const QString& payload);
};
