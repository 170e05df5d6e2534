#pragma once

#include "engine/view/SceneWindow.h"

/// The whole game in a window. Start-up begins when it is constructed.
class GameWindow : public SceneWindow {
public:
    GameWindow();
};
