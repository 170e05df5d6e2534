#include "support/Finger.h"

#include <QTest>

namespace {

constexpr int Steps = 16;
constexpr double SecondsAfterRelease = 0.2;

} // namespace

Finger::Finger(GameDriver& game, QPoint point) : _game(game), _point(point)
{
    _game.AwaitInput();
    _game.Touch().press(0, _point);
}

Finger::~Finger()
{
    _game.Touch().release(0, _point);
    _game.Wait(SecondsAfterRelease);
}

void Finger::Hold(int milliseconds)
{
    QTest::qWait(milliseconds);
}

void Finger::MoveTo(QPoint point)
{
    const QPoint from = std::exchange(_point, point);
    for (int step = 1; step <= Steps; ++step) {
        _game.Touch().move(0, from + (point - from) * step / Steps);
        // Qt merges the moves of a finger until the next frame is drawn.
        _game.DrawFrame();
    }
}
