#pragma once

#include "engine/tasks/Task.h"

#include <vector>

/// Owns tasks that nobody awaits. Their errors are logged, a cancelled one ends quietly, and all end with the scope.
class TaskScope {
public:
    TaskScope();
    TaskScope(const TaskScope&) = delete;
    ~TaskScope();

    /// Stops every scope there is, for when the scene ends.
    static void StopAll();

    void Run(Task<> task);

    /// Runs a task whose result nobody needs.
    template <class T>
    void Run(Task<T> task)
    {
        Run(DropResult(std::move(task)));
    }

    /// Runs the task in place of those that are running.
    void Replace(Task<> task);

    /// Ends the tasks at their next wait. One of them may call this itself.
    void Stop();

    bool IsRunning() const;

private:
    template <class T>
    static Task<> DropResult(Task<T> task)
    {
        co_await task;
    }

    std::vector<Task<>> _tasks;
};
