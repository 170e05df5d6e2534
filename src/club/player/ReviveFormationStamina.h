#pragma once

#include "engine/reflect/Reflection.h"
#include "engine/scene/SceneSingleton.h"

/// The line-up's offer to refill the stamina of all the starters for coins.
class ReviveFormationStamina : public SceneSingleton<ReviveFormationStamina> {
public:
    struct View {
        bool energyPanel = false;
    } view;

    ReviveFormationStamina();

    void CalculateSquadStamina();
    void IncreaceAll();

private:
    Task<> IncreaceStamina();
};

BOOST_DESCRIBE_STRUCT(ReviveFormationStamina::View, (), (energyPanel))
BOOST_DESCRIBE_STRUCT(ReviveFormationStamina, (), (IncreaceAll))
