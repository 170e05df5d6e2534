/*
 * Keeps the refill button and its coin price in step with the card on show, and buys the refill
 * when asked.
 */
#pragma once

#include "core/model/Player.h"
#include "engine/scene/SceneSingleton.h"

/// The details screen's offer to refill a tired player's stamina for coins.
class RevivePlayerStaminaController : public SceneSingleton<RevivePlayerStaminaController> {
public:
    struct View {
        bool increaceStaminaButton = false;
        int priceTxt = 0;
    } view;

    RevivePlayerStaminaController();

    void Initialize(PlayerPtr player, bool isPlayer);
    Task<> IncreaceStamina();

private:
    // The card that the price was worked out for, kept as a uid so that the purchase finds the
    // squad's current object.
    std::int64_t _uid = 0;
};

BOOST_DESCRIBE_STRUCT(RevivePlayerStaminaController::View, (), (increaceStaminaButton, priceTxt))
BOOST_DESCRIBE_STRUCT(RevivePlayerStaminaController, (), (IncreaceStamina))
