#pragma once

#include "engine/tasks/FrameLoop.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <stop_token>
#include <vector>

/// Raised out of a wait whose token was stopped. It is no std::exception, so that handlers of errors let it pass.
struct OperationCanceled {};

/// What a task awaits: a condition that the frame loop looks at once a frame.
class [[nodiscard]] Wait {
public:
    Wait(std::function<bool()> condition, std::stop_token token, double earliest = 0);
    Wait(const Wait&) = delete;
    ~Wait();

    bool await_ready() { return IsOver(); }
    void await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const;

private:
    friend class FrameLoop;

    bool IsOver();
    void Resume();

    std::function<bool()> _condition;
    std::stop_token _token;
    double _earliest; // The real time before which the condition cannot hold by itself; 0 when it may at any frame.
    std::coroutine_handle<> _awaiting;
    std::exception_ptr _error;
};

/// Does not wait at all when the condition already holds.
Wait WaitUntil(std::function<bool()> condition, std::stop_token token = {});

/// For a condition that cannot hold before that moment of `FrameLoop::RealTime` unless other code changes what it
/// reads. It is still looked at every frame, but until then an idle window may sleep.
Wait WaitUntil(std::function<bool()> condition, double earliest, std::stop_token token = {});

Wait NextFrame(std::stop_token token = {});

/// Waits for this much game time, and for one frame at least.
Wait Delay(double seconds, std::stop_token token = {});

/// Waits for all the tasks, then raises the first of their errors.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Calls `step` every frame with a fraction that grows to exactly 1 over the given time.
Task<> Animate(float seconds, std::function<void(float)> step);

/// Calls `tick` at once and then at every interval, until the task is ended.
Task<> Repeat(double intervalSeconds, std::function<void()> tick);

void ThrowIfCanceled(const std::stop_token& token);
