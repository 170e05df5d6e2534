/*
 * Wraps each task in LogErrors and holds it until a later Run finds it done or Stop retires it. A
 * set of the living scopes lets StopAll reach them.
 */
#include "engine/tasks/TaskScope.h"

#include "engine/tasks/Wait.h"

#include <QtGlobal>

#include <algorithm>
#include <set>

namespace {

Task<> LogErrors(Task<> task)
{
    try {
        co_await task;
    } catch (const OperationCanceled&) {
        // Whoever cancelled it knows.
    } catch (const std::exception& error) {
        qCritical("A task failed: %s", error.what());
    }
}

std::set<TaskScope*>& AllScopes()
{
    static std::set<TaskScope*> scopes;
    return scopes;
}

} // namespace

TaskScope::TaskScope()
{
    AllScopes().insert(this);
}

TaskScope::~TaskScope()
{
    Stop();
    AllScopes().erase(this);
}

void TaskScope::StopAll()
{
    for (TaskScope* scope : AllScopes())
        scope->Stop();
}

void TaskScope::Run(Task<> task)
{
    // Finished tasks are dropped here, not at the moment they end, so the list does not grow with
    // every Run.
    std::erase_if(_tasks, [](const Task<>& owned) { return owned.IsDone(); });
    _tasks.push_back(LogErrors(std::move(task)));
}

void TaskScope::Replace(Task<> task)
{
    Stop();
    Run(std::move(task));
}

void TaskScope::Stop()
{
    // Retiring leaves the destruction to FrameLoop, since the caller may be one of these tasks.
    for (Task<>& task : std::exchange(_tasks, {}))
        FrameLoop::Retire(std::move(task));
}

bool TaskScope::IsRunning() const
{
    return !std::ranges::all_of(_tasks, &Task<>::IsDone);
}
