#pragma once

#include "engine/scene/SceneSingleton.h"

/// Decides whether the shop shows its booster and skill tabs: always on a Wednesday, and otherwise as configured.
class GameMenuActivator : public SceneSingleton<GameMenuActivator> {
public:
    struct View {
        bool boosterShopMenu = false;
        bool skillShopMenu = false;
    } view;

    GameMenuActivator();

private:
    void Initialize();
};
BOOST_DESCRIBE_STRUCT(GameMenuActivator::View, (), (boosterShopMenu, skillShopMenu))
BOOST_DESCRIBE_STRUCT(GameMenuActivator, (), ())
