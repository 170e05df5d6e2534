/*
 * Passes each card that PlayerDetailsManager shows to the inherited booster list and to the button
 * that adds a booster slot, so that both work on the same card.
 */
#pragma once

#include "club/addons/AddBoosterButtonManager.h"
#include "club/addons/PlayerAddOnList.h"
#include "club/player/PlayerDetailsManager.h"

/// The booster slots of the card whose details are showing.
class PlayerBoosterManager : public SceneSingleton<PlayerBoosterManager>, public PlayerAddOnList {
public:
    PlayerBoosterManager() : PlayerAddOnList(InputStatsType::Booster)
    {
        Listen(PlayerDetailsManager::OnShowPlayer, &PlayerBoosterManager::SetBooster);
    }

private:
    void SetBooster(PlayerPtr player, bool isPlayer)
    {
        SetPlayer(player, isPlayer);
        // The button gets the card whoever owns it; isPlayer reaches only the list.
        AddBoosterButtonManager::Ins().SetTarget(player);
    }
};
BOOST_DESCRIBE_STRUCT(PlayerBoosterManager, (), (OpenSlot, Notice))
