#pragma once

#include "club/addons/PlayerAddOnList.h"
#include "club/fuse/BoosterFuseManager.h"
#include "club/player/PlayerDetailsManager.h"

/// The booster slots of the card whose details are showing.
class PlayerBoosterManager : public SceneSingleton<PlayerBoosterManager>, public PlayerAddOnList {
public:
    PlayerBoosterManager() : PlayerAddOnList(InputStatsType::Booster)
    {
        Listen(PlayerDetailsManager::OnShowPlayer, std::bind_front(&PlayerAddOnList::SetPlayer, this));
    }

    /// A booster slot is opened only by fusing.
    void AddSlot()
    {
        if (view.addButton)
            BoosterFuseManager::Ins().SetTargetPlayer(_currentPlayer);
    }
};
BOOST_DESCRIBE_STRUCT(PlayerBoosterManager, (), (OpenSlot, Notice, AddSlot))
