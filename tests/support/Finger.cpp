#include "support/Finger.h"

#include <QTest>

namespace {

constexpr int Steps = 16;
constexpr double SecondsAfterRelease = 0.2;

QTest::QTouchEventSequence Touch(GameDriver& game)
{
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return QTest::touchEvent(&game.Window(), screen);
}

} // namespace

Finger::Finger(GameDriver& game, QPoint point) : _game(game), _point(point)
{
    _game.AwaitInput();
    Touch(_game).press(0, _point);
}

Finger::~Finger()
{
    Touch(_game).release(0, _point);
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
        Touch(_game).move(0, from + (point - from) * step / Steps);
        // Qt merges the moves of a finger until the next frame is drawn.
        _game.DrawFrame();
    }
}
