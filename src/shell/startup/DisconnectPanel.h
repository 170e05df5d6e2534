#pragma once

#include "engine/scene/SceneSingleton.h"

/// The connection-lost panel. Trying again runs the whole start-up anew, from the configuration on.
class DisconnectPanel : public SceneSingleton<DisconnectPanel> {
public:
    static inline Event<> OnTryAgainToConnect;

    struct View {
        bool panel = false;
    } view;

    DisconnectPanel();

    void ActivePanel();
    void DeactivePanel();
    void TryAgain();
};

BOOST_DESCRIBE_STRUCT(DisconnectPanel::View, (), (panel))
BOOST_DESCRIBE_STRUCT(DisconnectPanel, (), (TryAgain))
