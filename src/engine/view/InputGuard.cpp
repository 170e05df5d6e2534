#include "engine/view/InputGuard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQmlEngine>
#include <QStyleHints>

#include <cmath>
#include <limits>

namespace {

constexpr auto GuardProperty = "inputGuard";
constexpr double Never = -std::numeric_limits<double>::infinity();

double DoubleTapSeconds()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
}

/// A finger lands less precisely than a mouse, so its second tap may land further from its first.
double DoubleTapReach(const QPointerEvent& event)
{
    const QPointingDevice* device = event.pointingDevice();
    const bool isTouch = device && device->type() == QInputDevice::DeviceType::TouchScreen;
    const QStyleHints& hints = *QGuiApplication::styleHints();
    return isTouch ? hints.touchDoubleTapDistance() : hints.mouseDoubleClickDistance();
}

} // namespace

InputGuard::InputGuard(std::function<double()> clock) : _clock(std::move(clock)), _lastPress(Never), _heldUntil(Never)
{
}

void InputGuard::RegisterSingleton(const char* module)
{
    qmlRegisterSingletonType<InputGuard>(module, 1, 0, "InputGuard", [](QQmlEngine* engine, QJSEngine*) {
        return engine->property(GuardProperty).value<InputGuard*>();
    });
}

void InputGuard::ServeTo(QObject& engine)
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    engine.setProperty(GuardProperty, QVariant::fromValue(this));
}

bool InputGuard::IsHolding() const
{
    return Holds({_heldAt, 0});
}

void InputGuard::layerChanged()
{
    // The tap that changed it, or one just before, is the first of a double tap whose second is yet to come.
    // Only the latest tap is held: one that came after another is no second tap of the other.
    _heldUntil = _lastPress + DoubleTapSeconds();
    _heldAt = _lastPoint;
}

bool InputGuard::Holds(const Press& press) const
{
    const QPointF offset = press.point - _heldAt;
    return _clock() < _heldUntil && std::hypot(offset.x(), offset.y()) <= press.reach;
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (!Drops(*event))
        return QObject::eventFilter(watched, event);
    event->accept();
    return true;
}

bool InputGuard::Drops(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin: {
        const auto& pointer = static_cast<const QPointerEvent&>(event);
        const Press press{pointer.points().isEmpty() ? QPointF() : pointer.points().first().position(),
                          DoubleTapReach(pointer)};
        if (!_isDropping && !Holds(press)) {
            _lastPress = _clock();
            _lastPoint = press.point;
            return false;
        }
        _isDropping = true;
        return true;
    }
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        return _isDropping;
    case QEvent::MouseButtonRelease: {
        const bool drops = _isDropping;
        if (static_cast<const QMouseEvent&>(event).buttons() == Qt::NoButton)
            _isDropping = false;
        return drops;
    }
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return std::exchange(_isDropping, false);
    default:
        return false;
    }
}
