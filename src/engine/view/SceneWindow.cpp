#include "engine/view/SceneWindow.h"

#include "engine/base/Error.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/FrameLoop.h"
#include "engine/view/PictureProvider.h"
#include "engine/view/ViewBridge.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <ctime>

namespace {

constexpr std::chrono::milliseconds FrameInterval{16};

/// Shorter than the longest frame that the clock counts in full, so that game time keeps pace with real time.
constexpr double LongestSleepSeconds = 0.25;

/// Unlike the usual monotonic clock, this one goes on while the device sleeps.
double SecondsSinceBoot()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

/// The members go in reverse order, so the views and their engine end before the bridge and the scene.
struct SceneWindow::Stage {
    Scene scene;
    std::unique_ptr<ViewBridge> bridge;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
};

SceneWindow::SceneWindow(std::function<void(Scene&)> buildScene, QUrl mainView)
    : _buildScene(std::move(buildScene)), _mainView(std::move(mainView)), _inputGuard(FrameLoop::RealTime)
{
    installEventFilter(&_inputGuard);
    _reloadSubscription = Scene::OnReloadRequested.Subscribe([this] { _isReloadDue = true; });
    Load();
}

SceneWindow::~SceneWindow() = default;

void SceneWindow::RunInRealTime()
{
    // The frame clock stands still between the frames of an idle window, and input comes in between frames.
    _inputGuard.SetClock(SecondsSinceBoot);
    connect(&_frameTimer, &QTimer::timeout, [this, last = SecondsSinceBoot()]() mutable {
        const double now = SecondsSinceBoot();
        const std::int64_t waitsEnded = FrameLoop::EndedWaits();
        FrameLoop::Step(now - std::exchange(last, now));
        // Comparing every view is most of an idle frame's work, and needless when nothing has run.
        const bool isDue = IsPublishDue(waitsEnded);
        if (isDue)
            EndFrame();
        ScheduleFrame(!isDue);
    });
    QCoreApplication::instance()->installEventFilter(this);
    _frameTimer.setTimerType(Qt::PreciseTimer);
    _frameTimer.start(FrameInterval);

    connect(this, &QWindow::activeChanged, &_frameTimer, [this] {
        _hasFocusChanged = true;
        Platform::OnApplicationFocus.Raise(isActive());
    });
}

void SceneWindow::EndFrame()
{
    if (std::exchange(_isReloadDue, false))
        Load();
    _stage->bridge->Publish();
}

bool SceneWindow::IsPublishDue(std::int64_t waitsEndedBefore)
{
    // Components change only in code that runs: a task that went on, an action, or a listener of the focus.
    const bool hasTaskRun = FrameLoop::EndedWaits() != waitsEndedBefore;
    return hasTaskRun || _isReloadDue || std::exchange(_hasFocusChanged, false) || _stage->bridge->HasActed();
}

void SceneWindow::ScheduleFrame(bool isIdle)
{
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const double sleep = std::min(FrameLoop::NextWake() - FrameLoop::RealTime(), LongestSleepSeconds);
    const auto interval =
        isIdle ? std::max(FrameInterval, std::chrono::ceil<std::chrono::milliseconds>(Milliseconds(1000 * sleep)))
               : FrameInterval;
    if (_frameTimer.intervalAsDuration() != interval)
        _frameTimer.start(interval);
}

bool SceneWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &_frameTimer && _frameTimer.intervalAsDuration() > FrameInterval)
        _frameTimer.start(FrameInterval);
    return QQuickWindow::eventFilter(watched, event);
}

void SceneWindow::Load()
{
    _stage.reset();
    _stage = std::make_unique<Stage>();
    _buildScene(_stage->scene);
    _stage->scene.Start();

    QQmlEngine& engine = _stage->engine;
    engine.addImportPath("qrc:/qt/qml");
    engine.addImageProvider("picture", new PictureProvider);
    _inputGuard.ServeTo(engine);
    _stage->bridge = std::make_unique<ViewBridge>(_stage->scene, engine);

    QQmlComponent view(&engine, _mainView);
    _stage->root.reset(view.createWithInitialProperties({{"parent", QVariant::fromValue(contentItem())}}));
    if (!_stage->root)
        throw Error(view.errorString());
}
