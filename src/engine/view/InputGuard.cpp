#include "engine/view/InputGuard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QStyleHints>

#include <limits>

namespace {

constexpr auto GuardProperty = "inputGuard";
constexpr double Never = -std::numeric_limits<double>::infinity();

double DoubleTapSeconds()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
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
    return _clock() < _heldUntil;
}

void InputGuard::layerChanged()
{
    // The tap that changed it, or one just before, is the first of a double tap whose second is yet to come.
    _heldUntil = std::max(_heldUntil, _lastPress + DoubleTapSeconds());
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
    case QEvent::TouchBegin:
        if (!_isDropping && !IsHolding()) {
            _lastPress = _clock();
            return false;
        }
        _isDropping = true;
        return true;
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
