#pragma once

#include "engine/scene/SceneSingleton.h"

/// The gate that stops the game while its market is under maintenance.
class MaintanceManager : public SceneSingleton<MaintanceManager> {
public:
    struct View {
        bool panel = false;
    } view;

    /// Whether maintenance is on. The panel is shown or hidden to match.
    bool OnMance();
};

BOOST_DESCRIBE_STRUCT(MaintanceManager::View, (), (panel))
BOOST_DESCRIBE_STRUCT(MaintanceManager, (), ())
