#pragma once

#include "support/ShotWatch.h"

class ScriptedUser;

/// How a live match is watched: the length of its frames, and the speed that the user picks.
struct LivePace {
    double frameSeconds = 1.0 / 60;
    float speed = 1;
};

/// What was seen of a live match while it was played.
struct WatchedMatch {
    /// In seconds of play.
    double longestDuel = 0;
    std::vector<TakenShot> shots;
};

/// Plays live matches through, as the screens do.
namespace LivePlay {

/// Skips the intro of the match that has been started, picks the speed and plays to the closed result. A scripted
/// user, when there is one, acts before every frame.
WatchedMatch PlayOut(LivePace pace, ScriptedUser* user = nullptr);

} // namespace LivePlay
