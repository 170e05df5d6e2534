#pragma once

#include "engine/scene/Scene.h"

/// The components of a live match without a window or a server, over the built content and a seeded eleven.
class MatchScene {
public:
    MatchScene();

private:
    Scene _scene;
};
