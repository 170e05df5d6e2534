#pragma once

#include "engine/base/Event.h"
#include "engine/view/InputGuard.h"

#include <QQuickWindow>
#include <QTimer>

#include <functional>
#include <memory>

class Scene;

/// The window: it holds a scene with its views, and builds both anew when the scene asks to be reloaded.
class SceneWindow : public QQuickWindow {
public:
    SceneWindow(std::function<void(Scene&)> buildScene, QUrl mainView);
    ~SceneWindow() override;

    /// Steps the frame clock in real time from now on. Tests step it themselves.
    void RunInRealTime();

    /// Follows a step of the frame clock: reloads the scene if that is due, and brings the views up to date.
    void EndFrame();

    const InputGuard& Input() const { return _inputGuard; }

private:
    struct Stage;

    void Load();

    /// Whether anything may have changed a component since the views were last brought up to date.
    bool IsPublishDue(std::int64_t waitsEndedBefore);

    /// Runs the next frame soon, or, when nothing is going on, as late as the waits allow.
    void ScheduleFrame(bool isIdle);

    /// Anything the application is about to handle, a tap or a timer of a view, ends an idle sleep.
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::function<void(Scene&)> _buildScene;
    QUrl _mainView;
    // Outlives the views, which call it to the last.
    InputGuard _inputGuard;
    std::unique_ptr<Stage> _stage;
    bool _isReloadDue = false;
    bool _hasFocusChanged = false;
    Subscription _reloadSubscription;
    QTimer _frameTimer;
};
