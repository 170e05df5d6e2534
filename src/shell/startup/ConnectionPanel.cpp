/*
 * Drives the loading bar from start-up events. A request shows the panel and empties the bar, and
 * a short warm-up fills its first tenth. Once the load is underway, LoadingSequence takes over and
 * runs the stages up to full, then hides the panel and reports the time. A failed request hides
 * the panel at once.
 */
#include "shell/startup/ConnectionPanel.h"

#include "core/data/DataManager.h"
#include "core/util/Utilities.h"
#include "engine/base/Maths.h"
#include "engine/tasks/Wait.h"
#include "net/requests/GetGameConfig.h"
#include "net/requests/GetUserAccount.h"
#include "shell/startup/Bootstrapper.h"
#include "shell/startup/ConfigManager.h"

namespace {

constexpr float WarmUpPercent = 10;
constexpr float WarmUpSeconds = 1;
constexpr float StagePauseSeconds = 0.5f;
const QString LoadingStatus = "در حال بارگذاری";

} // namespace

ConnectionPanel::ConnectionPanel(LoadingDurations durations) : _durations(durations)
{
    Listen(ConfigManager::OnRequest, &ConnectionPanel::ActivePanel);
    Listen(GetGameConfig::OnResponseFailed, &ConnectionPanel::DeactivePanel);
    Listen(GetUserAccount::OnResponseFailed, &ConnectionPanel::DeactivePanel);
    Listen(GetUserAccount::OnResponseSuccess, &ConnectionPanel::SuccessConnect);
    Listen(DataManager::OnFirstEntring, &ConnectionPanel::OnFirstEntring);
    Listen(DataManager::OnLoadUnderway, [this] {
        _warmUp.Stop();
        Run(LoadingSequence());
    });
}

void ConnectionPanel::Start()
{
    // Held in its own scope so that the sequence can stop it without touching other tasks.
    _warmUp.Run(Fake());
}

void ConnectionPanel::ActivePanel()
{
    view.panel = true;
    view.statusText = LoadingStatus;
    SetFill(0);
}

void ConnectionPanel::DeactivePanel()
{
    view.panel = false;
}

void ConnectionPanel::SuccessConnect()
{
    _success = true;
}

void ConnectionPanel::OnFirstEntring()
{
    _success = false;
}

Task<> ConnectionPanel::LoadingSequence()
{
    co_await Bootstrapper::InitializationTask();
    // Taken after the wait for the services, so the reported seconds leave that wait out.
    const double startTime = FrameLoop::RealTime();
    OnLoadingStart.Raise();
    co_await Delay(_durations.finalDuration);

    // The ranges of the targets do not overlap, so the bar cannot run backwards: for example 10,
    // 47, 76, 90, then 100 percent. Each stage starts from the target of the one before.
    const float connected = Utilities::RandomFloat(40, 55);
    co_await MoveBar(WarmUpPercent, connected, _durations.fakeProgressDuration, "در حال اتصال");
    co_await Delay(StagePauseSeconds);
    // There is no time limit here: the bar rests at its target until SuccessConnect sets the flag.
    co_await WaitUntil([this] { return _success; });

    const float received = Utilities::RandomFloat(75, 79);
    co_await MoveBar(connected, received, _durations.fakeProgressDuration, "در حال دریافت اطلاعات");
    co_await Delay(StagePauseSeconds);

    // Read again because OnFirstEntring may have cleared the flag during the stage above. The bar
    // then skips authentication and goes straight to full.
    if (_success) {
        co_await MoveBar(received, Utilities::RandomFloat(85, 95), _durations.authenticationDuration, "احراز هویت");
        co_await Delay(_durations.finalDuration);
    }

    SetFill(1);
    view.statusText = "بارگذاری کامل شد!";
    co_await Delay(_durations.finalDuration);
    DeactivePanel();
    OnLoadingEnd.Raise(static_cast<float>(FrameLoop::RealTime() - startTime));
}

Task<> ConnectionPanel::Fake()
{
    return MoveBar(0, WarmUpPercent, WarmUpSeconds, LoadingStatus);
}

Task<> ConnectionPanel::MoveBar(float fromPercent, float toPercent, float seconds, QString status)
{
    view.statusText = status;
    // The values are captured by copy, since the animation goes on after this function has
    // returned.
    return Animate(seconds, [=, this](float elapsed) { SetFill(Lerp(fromPercent / 100, toPercent / 100, elapsed)); });
}

void ConnectionPanel::SetFill(float fill)
{
    view.progressBar = fill;
    // A fill of 0.47 reads as 47%.
    view.percentageText = QString::number(RoundToInt(fill * 100)) + '%';
}
