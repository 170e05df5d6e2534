/*
 * Passes each card that PlayerDetailsManager shows to the inherited skill list and to the button
 * that sells skill slots.
 */
#pragma once

#include "club/addons/AddSkillButtonManager.h"
#include "club/addons/PlayerAddOnList.h"
#include "club/player/PlayerDetailsManager.h"

/// The skill slots of the card whose details are showing.
class PlayerSkillManager : public SceneSingleton<PlayerSkillManager>, public PlayerAddOnList {
public:
    PlayerSkillManager() : PlayerAddOnList(InputStatsType::Skill)
    {
        Listen(PlayerDetailsManager::OnShowPlayer, &PlayerSkillManager::SetSkill);
    }

private:
    void SetSkill(PlayerPtr player, bool isPlayer)
    {
        SetPlayer(player, isPlayer);
        // AddSlot buys for this target, so it must change together with the list shown above it.
        AddSkillButtonManager::Ins().SetTarget(player);
    }
};
BOOST_DESCRIBE_STRUCT(PlayerSkillManager, (), (OpenSlot, Notice))
