/*
 * Keeps the clocks, the waits and the retired tasks in one process-wide state. Step advances the
 * clocks first, then resumes the waits that are over, in the order they were added. Retired tasks
 * are destroyed between two resumes, when Step is not inside a task.
 */
#include "engine/tasks/FrameLoop.h"

#include "engine/tasks/Wait.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr double LongestFrameSeconds = 1.0 / 3;

struct LoopState {
    float deltaTime = 0;
    double time = 0;
    double realTime = 0;
    std::int64_t frameCount = 0;
    std::int64_t endedWaits = 0;
    std::vector<Wait*> waits; // A wait that ends leaves a null, so that a frame can go on by index.
    std::vector<Task<>> retired;
};

LoopState& State()
{
    static LoopState state;
    return state;
}

} // namespace

void FrameLoop::Step(double realSeconds)
{
    LoopState& state = State();
    // Only game time is capped: a stall of 2 seconds adds a third of a second to time, but 2 to
    // realTime.
    state.deltaTime = static_cast<float>(std::min(realSeconds, LongestFrameSeconds));
    state.time += state.deltaTime;
    state.realTime += realSeconds;
    ++state.frameCount;

    // Waits that begin during this frame are first looked at in the next.
    const std::size_t count = state.waits.size();
    for (std::size_t index = 0; index < count; ++index) {
        DestroyRetired();
        Wait* wait = state.waits[index];
        if (wait && wait->IsOver()) {
            // Resuming can destroy the wait and make the vector grow, so the slot is cleared first
            // and the wait is not touched afterwards.
            state.waits[index] = nullptr;
            ++state.endedWaits;
            wait->Resume();
        }
    }
    DestroyRetired();
    // Erasing waits until here, as it would shift the entries that the loop has yet to reach.
    std::erase(state.waits, nullptr);
}

float FrameLoop::DeltaTime()
{
    return State().deltaTime;
}

double FrameLoop::Time()
{
    return State().time;
}

double FrameLoop::RealTime()
{
    return State().realTime;
}

std::int64_t FrameLoop::FrameCount()
{
    return State().frameCount;
}

std::int64_t FrameLoop::EndedWaits()
{
    return State().endedWaits;
}

double FrameLoop::NextWake()
{
    double next = std::numeric_limits<double>::infinity();
    for (const Wait* wait : State().waits) {
        if (wait)
            next = std::min(next, wait->_earliest);
    }
    return next;
}

void FrameLoop::Retire(Task<> task)
{
    if (!task.IsDone())
        State().retired.push_back(std::move(task));
}

// The list is swapped out before its tasks are destroyed, so that a Retire from one of their
// destructors adds to a fresh list.
void FrameLoop::DestroyRetired()
{
    // Ending one task may retire another.
    while (!State().retired.empty())
        std::exchange(State().retired, {});
}

void FrameLoop::Add(Wait* wait)
{
    State().waits.push_back(wait);
}

void FrameLoop::Remove(Wait* wait)
{
    // The slot is nulled, not erased, because this can run within Step's loop when a retired task
    // is destroyed during its wait.
    std::ranges::replace(State().waits, wait, nullptr);
}
