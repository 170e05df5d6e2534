#pragma once

#include "engine/base/Error.h"
#include "engine/tasks/Task.h"

#include <functional>

/// Steps the frame clock, which stands still while an HTTP exchange is on the wire.
namespace Frames {

constexpr double Length = 1.0 / 60;

void Step(double seconds = Length);
void Pass(double seconds);

/// False when the condition still does not hold after that much game time.
bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 60);

template <class T>
T Await(Task<T> task, double limitSeconds = 60)
{
    if (!StepUntil([&] { return task.IsDone(); }, limitSeconds))
        throw Error("The task did not end");
    return task.Result();
}

} // namespace Frames
