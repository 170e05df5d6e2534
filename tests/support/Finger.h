#pragma once

#include "support/GameDriver.h"

class QPointingDevice;

/// One finger on a touch screen, which is down for as long as this lives. Lists treat it differently from a mouse.
class Finger {
public:
    Finger(GameDriver& game, QPoint point);
    ~Finger();

    /// Stays where it is until a press counts as a long one.
    void Hold();

    void MoveTo(QPoint point);

private:
    GameDriver& _game;
    QPoint _point;
};
