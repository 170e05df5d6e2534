#pragma once

#include "club/fuse/BoosterFuseManager.h"

/// The button for one more booster slot, which only fusing opens.
class AddBoosterButtonManager : public SceneSingleton<AddBoosterButtonManager> {
public:
    void SetTarget(PlayerPtr player) { _currentPlayer = std::move(player); }

    void AddSlot() const
    {
        if (_currentPlayer)
            BoosterFuseManager::Ins().SetTargetPlayer(*_currentPlayer);
    }

private:
    PlayerPtr _currentPlayer;
};
BOOST_DESCRIBE_STRUCT(AddBoosterButtonManager, (), (AddSlot))
