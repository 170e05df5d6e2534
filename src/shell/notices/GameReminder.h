#pragma once

#include "engine/scene/SceneSingleton.h"

/// When the game first goes to the background, schedules a reminder of the next match for each of the next seven days.
class GameReminder : public SceneSingleton<GameReminder> {
public:
    GameReminder();

    void Start() override;

private:
    void Set();

    bool _isDone = false;
};
