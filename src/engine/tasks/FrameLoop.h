#pragma once

#include "engine/tasks/Task.h"

#include <cstdint>

class Wait;

/// The one clock that drives every task. The window steps it in real time; tests step it as fast as they like.
class FrameLoop {
public:
    /// Runs one frame, which began this many real seconds after the last, and resumes the waits that are over.
    static void Step(double realSeconds);

    /// The game time that this frame stands for. A stall counts as one long frame at most.
    static float DeltaTime();

    /// Game time since launch, in seconds.
    static double Time();

    /// Real seconds since launch, time spent suspended included.
    static double RealTime();

    static std::int64_t FrameCount();

    /// How many waits have ended since launch. A frame in which it stays the same has run no task.
    static std::int64_t EndedWaits();

    /// The earliest real time at which a wait may end by itself: past when one looks at every frame, infinite when
    /// nothing waits.
    static double NextWake();

    /// Ends a task before anything else is resumed. Unlike destroying it, this is safe from inside that task.
    static void Retire(Task<> task);

    /// Destroys the retired tasks now. No task may be running.
    static void DestroyRetired();

private:
    friend class Wait;

    static void Add(Wait* wait);
    static void Remove(Wait* wait);
};
