#pragma once

#include <QObject>

#include <functional>

/// Keeps the second tap of a double tap from landing on what the first brought under the finger. When a dialog or a
/// screen comes or goes, a press within the double-tap time of the one before it is dropped, with the rest of its
/// touch; later presses reach the new layer as usual.
class InputGuard : public QObject {
    Q_OBJECT

public:
    /// `clock` reads seconds, in real time.
    explicit InputGuard(std::function<double()> clock);

    /// Makes `InputGuard` a name of the module, the guard of the window whose views ask. Call it once, before the
    /// first engine is made.
    static void RegisterSingleton(const char* module);

    /// Lets the engine's views reach this guard.
    void ServeTo(QObject& engine);

    void SetClock(std::function<double()> clock) { _clock = std::move(clock); }

    /// Whether a press now would be dropped.
    bool IsHolding() const;

    /// The views say so when a layer has come or gone.
    Q_INVOKABLE void layerChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Whether the event is part of a touch or a click that is dropped.
    bool Drops(const QEvent& event);

    std::function<double()> _clock;
    double _lastPress;
    double _heldUntil;
    bool _isDropping = false;
};
