#pragma once

#include "club/fuse/FusePicker.h"
#include "engine/scene/SceneSingleton.h"

/// The slots of booster fusing, which take only the likes of the main player.
class BoosterFuseSelectPlayerManager : public SceneSingleton<BoosterFuseSelectPlayerManager>, public FusePicker {
public:
    PlayerPtr targetMainPlayer;

private:
    bool IsOffered(const Player& card) const override
    {
        return targetMainPlayer && FuseRules::IsBoosterMaterial(*targetMainPlayer, card);
    }
};
BOOST_DESCRIBE_STRUCT(BoosterFuseSelectPlayerManager, (), (SetSlotType, OnSelectPlayer, OnDeactivePanel))
