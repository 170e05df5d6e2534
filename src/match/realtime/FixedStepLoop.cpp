/*
 * Turns uneven frame times into whole steps and resumes the coroutines whose step has come. The
 * loop holds a bare pointer to each Wait, from await_suspend until the Wait is resumed or
 * destroyed. Waiting routines are looked at only in RunStep, so a stopped token wakes its routine
 * at the next step, not at once.
 */
#include "match/realtime/FixedStepLoop.h"

#include "engine/tasks/Wait.h"

#include <algorithm>
#include <cmath>

namespace {

/// Spares a step that a sum of frame times misses by rounding.
constexpr double Tolerance = 1e-6;

} // namespace

FixedStepLoop::Wait::Wait(FixedStepLoop& loop, std::int64_t lastStep, std::stop_token token)
    : _loop(loop), _lastStep(lastStep), _token(std::move(token))
{
}

FixedStepLoop::Wait::~Wait()
{
    // The entry is blanked and not erased, because RunStep may be going through the list by index
    // just now.
    if (_awaiting)
        std::ranges::replace(_loop._waits, this, nullptr);
}

void FixedStepLoop::Wait::await_suspend(std::coroutine_handle<> awaiting)
{
    _awaiting = awaiting;
    _loop._waits.push_back(this);
}

void FixedStepLoop::Wait::await_resume() const
{
    ThrowIfCanceled(_token);
}

bool FixedStepLoop::Wait::IsOver() const
{
    return _token.stop_requested() || _loop._step >= _lastStep;
}

FixedStepLoop::Wait FixedStepLoop::Delay(float seconds, std::stop_token token)
{
    // 0.5 s gives 30 steps, and 0.51 s gives 30.6, rounded up to 31. Without the tolerance, a
    // quotient a hair above 30 would cost a whole extra step.
    const auto steps = static_cast<std::int64_t>(std::ceil(std::max(seconds, 0.0f) / StepSeconds - Tolerance));
    return {*this, _step + std::max<std::int64_t>(steps, 1), std::move(token)};
}

FixedStepLoop::Wait FixedStepLoop::NextStep(std::stop_token token)
{
    return {*this, _step + 1, std::move(token)};
}

Task<> FixedStepLoop::WhenAll(std::vector<Task<>> tasks, std::stop_token token)
{
    while (!std::ranges::all_of(tasks, &Task<>::IsDone))
        co_await NextStep(token);
    for (Task<>& task : tasks)
        task.Result();
}

void FixedStepLoop::Advance(double seconds)
{
    // A frame of 0.04 s runs two steps and carries about 0.0067 s over.
    for (_carried += seconds; _carried >= StepSeconds - Tolerance; _carried -= StepSeconds)
        RunStep();
}

void FixedStepLoop::Restart()
{
    for (Wait* wait : _waits) {
        // A wait for step 130, met at step 100, now ends at step 30.
        if (wait)
            wait->_lastStep -= _step;
    }
    _step = 0;
    _carried = 0;
}

void FixedStepLoop::RunStep()
{
    ++_step;
    // Waits that begin during this step are first looked at in the next.
    const std::size_t count = _waits.size();
    for (std::size_t index = 0; index < count; ++index) {
        Wait* wait = _waits[index];
        if (wait && wait->IsOver()) {
            _waits[index] = nullptr;
            // The handle is emptied before the resume, which may destroy the Wait; its destructor
            // then has nothing to take off the list.
            std::exchange(wait->_awaiting, {}).resume();
        }
    }
    std::erase(_waits, nullptr);
}
