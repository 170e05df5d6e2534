#pragma once

#include <QVector2D>

#include <memory>
#include <vector>

class MatchSimulatorVisual;

/// One shot of a live match: where the ball lay when it was struck, and whether it went in.
struct TakenShot {
    bool isHome = true;
    QVector2D origin;
    /// From the centre of the goal that it was aimed at.
    float metresOut = 0;
    bool isInsideArea = false;
    bool isScored = false;
};

/// Notes every shot of the match that has been started, at every step of its play, until the final whistle. It
/// only looks, so the match plays as it would unwatched. Penalties of a shoot-out are no shots.
class ShotWatch {
public:
    void Follow(MatchSimulatorVisual& sim);

    const std::vector<TakenShot>& Shots() const { return *_shots; }

private:
    /// Shared with the watching task, which a skip may leave to the next match to end.
    std::shared_ptr<std::vector<TakenShot>> _shots = std::make_shared<std::vector<TakenShot>>();
};
