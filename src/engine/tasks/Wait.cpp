/*
 * Connects coroutines to FrameLoop. A wait whose condition does not hold yet registers itself on
 * suspension; Step then polls IsOver once a frame and calls Resume when it is true. The delays and
 * helpers below are built on this one type.
 */
#include "engine/tasks/Wait.h"

#include <algorithm>

Wait::Wait(std::function<bool()> condition, std::stop_token token, double earliest)
    : _condition(std::move(condition)), _token(std::move(token)), _earliest(earliest)
{
}

Wait::~Wait()
{
    // Still set only if the task is destroyed during its wait, when FrameLoop holds a pointer to
    // this object.
    if (_awaiting)
        FrameLoop::Remove(this);
}

void Wait::await_suspend(std::coroutine_handle<> awaiting)
{
    _awaiting = awaiting;
    FrameLoop::Add(this);
}

void Wait::await_resume() const
{
    if (_error)
        std::rethrow_exception(_error);
    ThrowIfCanceled(_token);
}

bool Wait::IsOver()
{
    try {
        return _token.stop_requested() || _condition();
    } catch (...) {
        // An error in the condition ends the wait, and await_resume raises it inside the awaiting
        // task instead of in the frame loop.
        _error = std::current_exception();
        return true;
    }
}

void Wait::Resume()
{
    // Cleared before resuming, because the wait may be destroyed while the task runs on.
    std::exchange(_awaiting, {}).resume();
}

Wait WaitUntil(std::function<bool()> condition, std::stop_token token)
{
    return {std::move(condition), std::move(token)};
}

Wait WaitUntil(std::function<bool()> condition, double earliest, std::stop_token token)
{
    return {std::move(condition), std::move(token), earliest};
}

Wait NextFrame(std::stop_token token)
{
    return Delay(0, std::move(token));
}

Wait Delay(double seconds, std::stop_token token)
{
    const auto isOver = [frame = FrameLoop::FrameCount(), end = FrameLoop::Time() + seconds] {
        // The frame test makes a delay of 0 last until the next frame; the time test alone would
        // hold at once.
        return FrameLoop::FrameCount() > frame && FrameLoop::Time() >= end;
    };
    // Game time keeps pace with real time while frames are short.
    return {isOver, std::move(token), FrameLoop::RealTime() + seconds};
}

Task<> WhenAll(std::vector<Task<>> tasks)
{
    co_await WaitUntil([&] { return std::ranges::all_of(tasks, &Task<>::IsDone); });
    for (Task<>& task : tasks)
        task.Result();
}

Task<> Animate(float seconds, std::function<void(float)> step)
{
    // With a duration of 0 the loop is skipped, and step(1) is the only call.
    for (float elapsed = 0; elapsed < seconds; elapsed += FrameLoop::DeltaTime()) {
        step(elapsed / seconds);
        co_await NextFrame();
    }
    step(1);
}

Task<> Repeat(double intervalSeconds, std::function<void()> tick)
{
    // The due times are planned from the start, so lateness does not add up: with an interval of 1
    // from time 0, a tick at 1.02 is followed by a delay of 0.98, to 2.
    for (double next = FrameLoop::Time() + intervalSeconds;; next += intervalSeconds) {
        tick();
        co_await Delay(next - FrameLoop::Time());
    }
}

void ThrowIfCanceled(const std::stop_token& token)
{
    if (token.stop_requested())
        throw OperationCanceled{};
}
