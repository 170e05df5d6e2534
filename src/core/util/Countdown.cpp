#include "core/util/Countdown.h"

#include "core/util/Utilities.h"
#include "engine/tasks/Wait.h"

struct Countdown::Count {
    DateTime end;
    OnTick onTick;
    OnDone onDone;
    double shown = 0;
    bool hasTicked = false;
    bool isOver = false;

    double ExactSecondsLeft() const { return Utilities::TimeSpendReverse(end).TotalSeconds(); }
    /// A second is taken off before it is shown, as each second's tick falls at its start.
    double SecondsLeft() const { return std::max(0.0, std::ceil(ExactSecondsLeft() - 1)); }
    bool IsDue() const { return ExactSecondsLeft() <= 0; }
    bool HasNews() const { return SecondsLeft() != shown || IsDue(); }

    /// The real time at which the shown seconds go down next, or the end comes after the last of them, unless the
    /// game clock is set anew first.
    double NextChange() const { return FrameLoop::RealTime() + ExactSecondsLeft() - shown; }

    void Tick()
    {
        const double left = SecondsLeft();
        if (left != shown || !hasTicked) {
            shown = left;
            hasTicked = true;
            if (onTick)
                onTick(shown);
        }
        if (isOver || !IsDue())
            return;
        isOver = true;
        if (onDone)
            onDone();
    }
};

void Countdown::Start(DateTime end, OnTick onTick, OnDone onDone)
{
    Stop();
    const auto count = std::make_shared<Count>(Count{end, std::move(onTick), std::move(onDone)});
    _count = count;
    count->Tick();
    if (!count->isOver)
        _tasks.Run(Follow(count));
}

void Countdown::Start(std::int64_t endTicks, OnTick onTick, OnDone onDone)
{
    Start(Utilities::StoredMoment(endTicks), std::move(onTick), std::move(onDone));
}

void Countdown::Stop()
{
    if (_count)
        _count->isOver = true;
    _tasks.Stop();
}

bool Countdown::IsRunning() const
{
    return _count && !_count->isOver;
}

Task<> Countdown::Follow(std::shared_ptr<Count> count)
{
    while (!count->isOver) {
        co_await WaitUntil([count] { return count->HasNews(); }, count->NextChange());
        if (!count->isOver)
            count->Tick();
    }
}
