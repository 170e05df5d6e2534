#pragma once

#include "club/addons/PlayerAddOnList.h"

/// The skill slots of the card whose details are showing.
class PlayerSkillManager : public SceneSingleton<PlayerSkillManager>, public PlayerAddOnList {
public:
    PlayerSkillManager();

    /// Sells one more slot for gems.
    void AddSlot();
};
BOOST_DESCRIBE_STRUCT(PlayerSkillManager, (), (OpenSlot, Notice, AddSlot))
