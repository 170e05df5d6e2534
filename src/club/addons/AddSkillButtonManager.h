#pragma once

#include "core/model/Player.h"
#include "engine/scene/SceneSingleton.h"

/// The button that sells one more skill slot for gems.
class AddSkillButtonManager : public SceneSingleton<AddSkillButtonManager> {
public:
    void SetTarget(PlayerPtr player) { _currentPlayer = std::move(player); }
    void AddSlot() const;

private:
    PlayerPtr _currentPlayer;
};
BOOST_DESCRIBE_STRUCT(AddSkillButtonManager, (), (AddSlot))
