#pragma once

#include "club/fuse/FusePicker.h"
#include "core/data/DataManager.h"

/// The slots of the fuse screen. Once one is filled, only cards of its tier are offered.
class FuseSelectPlayerManager : public SceneSingleton<FuseSelectPlayerManager>, public FusePicker {
public:
    FuseSelectPlayerManager()
    {
        Listen(DataManager::OnReciveSquad, [this] { Refresh(); });
    }

private:
    bool IsOffered(const Player& card) const override
    {
        const FuseRules::Cards picked = Picked();
        return FuseRules::IsFusable(card) && (picked.empty() || FuseRules::IsSameTier(card, *picked.back()));
    }
};
BOOST_DESCRIBE_STRUCT(FuseSelectPlayerManager, (), (SetSlotType, OnSelectPlayer, OnDeactivePanel))
