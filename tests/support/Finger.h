#pragma once

#include "support/GameDriver.h"

class QPointingDevice;

/// One finger on a touch screen, which is down for as long as this lives. Lists treat it differently from a mouse.
class Finger {
public:
    /// Qt times a long press by the real clock.
    static constexpr int LongPress = 500;

    Finger(GameDriver& game, QPoint point);
    ~Finger();

    /// Stays where it is until a press counts as a long one, or for that many milliseconds.
    void Hold(int milliseconds = LongPress);

    void MoveTo(QPoint point);

private:
    GameDriver& _game;
    QPoint _point;
};
