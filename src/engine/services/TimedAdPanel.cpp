/*
 * Plays a countdown in place of a video: Load issues an id, and Show uses it up and waits for the
 * time to run out or for Close.
 */
#include "engine/services/TimedAdPanel.h"

#include "engine/tasks/Wait.h"

#include <QScopeGuard>
#include <QUuid>

Task<QString> TimedAdPanel::Load(QString zone)
{
    co_await NextFrame();
    co_return *_loaded.insert(zone + QUuid::createUuid().toString());
}

Task<AdOutcome> TimedAdPanel::Show(QString videoId)
{
    if (!_loaded.remove(videoId))
        co_return AdOutcome::Failed;

    view = {.panel = true, .secondsLeft = Seconds};
    // Also closes the panel when the task is destroyed halfway.
    const QScopeGuard close([this] { Close(); });
    const Task<> playback = Animate(Seconds, [this](float progress) {
        view.progress = progress;
        // Rounded up: at progress 0.5 the remaining 2.5 seconds show as 3.
        view.secondsLeft = static_cast<int>(std::ceil(Seconds * (1 - progress)));
    });
    co_await WaitUntil([&] { return playback.IsDone() || !view.panel; });
    co_return playback.IsDone() ? AdOutcome::Rewarded : AdOutcome::ClosedEarly;
}
