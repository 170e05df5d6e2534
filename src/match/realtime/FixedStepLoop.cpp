#include "match/realtime/FixedStepLoop.h"

#include "engine/tasks/Wait.h"

#include <algorithm>
#include <cmath>

namespace {

/// Spares a step that a sum of frame times misses by rounding.
constexpr double Tolerance = 1e-6;

} // namespace

FixedStepLoop::Wait::Wait(std::shared_ptr<Waits> waits, std::int64_t lastStep, std::stop_token token)
    : _waits(std::move(waits)), _lastStep(lastStep), _token(std::move(token))
{
}

FixedStepLoop::Wait::~Wait()
{
    if (_awaiting)
        std::ranges::replace(_waits->list, this, nullptr);
}

void FixedStepLoop::Wait::await_suspend(std::coroutine_handle<> awaiting)
{
    _awaiting = awaiting;
    _waits->list.push_back(this);
}

void FixedStepLoop::Wait::await_resume() const
{
    ThrowIfCanceled(_token);
}

bool FixedStepLoop::Wait::IsOver() const
{
    return _token.stop_requested() || _waits->step >= _lastStep;
}

FixedStepLoop::Wait FixedStepLoop::Delay(float seconds, std::stop_token token)
{
    const auto steps = static_cast<std::int64_t>(std::ceil(std::max(seconds, 0.0f) / StepSeconds - Tolerance));
    return {_waits, _waits->step + std::max<std::int64_t>(steps, 1), std::move(token)};
}

FixedStepLoop::Wait FixedStepLoop::NextStep(std::stop_token token)
{
    return {_waits, _waits->step + 1, std::move(token)};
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
    for (_carried += seconds; _carried >= StepSeconds - Tolerance; _carried -= StepSeconds)
        RunStep();
}

double FixedStepLoop::Time() const
{
    return static_cast<double>(_waits->step) * StepSeconds;
}

void FixedStepLoop::Restart()
{
    for (Wait* wait : _waits->list) {
        if (wait)
            wait->_lastStep -= _waits->step;
    }
    _waits->step = 0;
    _carried = 0;
}

void FixedStepLoop::RunStep()
{
    Waits& waits = *_waits;
    ++waits.step;
    // Waits that begin during this step are first looked at in the next.
    const std::size_t count = waits.list.size();
    for (std::size_t index = 0; index < count; ++index) {
        Wait* wait = waits.list[index];
        if (wait && wait->IsOver()) {
            waits.list[index] = nullptr;
            std::exchange(wait->_awaiting, {}).resume();
        }
    }
    std::erase(waits.list, nullptr);
}
