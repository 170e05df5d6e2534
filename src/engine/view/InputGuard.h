#pragma once

#include <QObject>
#include <QPointF>

#include <functional>

class QEvent;

/// Keeps the second tap of a double tap from landing on what the first brought under the finger. When a dialog or a
/// screen comes or goes, a press within the double-tap time and distance of the one that made it so is dropped, with
/// the rest of its touch. A quick tap elsewhere, as on another tab, reaches the new layer as usual.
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

    /// Whether a press now, where the one that changed the layer was, would be dropped.
    bool IsHolding() const;

    /// The views say so when a layer has come or gone.
    Q_INVOKABLE void layerChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Where a press lands, and how far from the one before a second tap of a double tap may land.
    struct Press {
        QPointF point;
        double reach = 0;
    };

    /// Whether the event is part of a touch or a click that is dropped.
    bool Drops(const QEvent& event);
    bool Holds(const Press& press) const;

    std::function<double()> _clock;
    double _lastPress;
    QPointF _lastPoint;
    double _heldUntil;
    QPointF _heldAt;
    bool _isDropping = false;
};
