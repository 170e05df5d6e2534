#pragma once

#include "engine/scene/SceneSingleton.h"
#include "events/campaign/CampaignClaim.h"
#include "events/rewards/RewardItem.h"

/// The picker of a step whose reward is one of several players or members of staff.
class CampaignRewardManager : public SceneSingleton<CampaignRewardManager> {
public:
    static constexpr int NoPick = -1;

    struct View {
        bool panel = false;
        std::vector<RewardItem> choices;
        int selected = NoPick;
        /// The length of the contract; 0 when the choice is of players.
        int matches = 0;
    } view;

    void Initialize(const RewardDto& reward, const CampaignClaim& claim);
    void Close() { view.panel = false; }

    void SelectToCache(int index) { view.selected = index; }
    void DeselectFromCache() { view.selected = NoPick; }
    Task<> Select();

private:
    CampaignClaim _claim;
};

BOOST_DESCRIBE_STRUCT(CampaignRewardManager::View, (), (panel, choices, selected, matches))
BOOST_DESCRIBE_STRUCT(CampaignRewardManager, (), (Close, SelectToCache, Select))
