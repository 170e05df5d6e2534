#pragma once

#include "engine/tasks/TaskScope.h"
#include "engine/time/DateTime.h"

#include <functional>
#include <memory>

/// Counts the seconds to a moment of the game clock. Its callbacks may restart, stop or destroy it.
class Countdown {
public:
    using OnTick = std::function<void(double secondsLeft)>;
    using OnDone = std::function<void()>;

    ~Countdown() { Stop(); }

    /// Replaces the running count. `onTick` gets the seconds left after the current second is taken off, rounded up,
    /// so 306 seconds ahead first read 305: at once, and whenever they change. `onDone` comes when the moment is
    /// reached, a second after the tick of 0, and at once for a moment that has passed. Either may be empty.
    void Start(DateTime end, OnTick onTick, OnDone onDone = {});
    void Start(std::int64_t endTicks, OnTick onTick, OnDone onDone = {});

    void Stop();
    bool IsRunning() const;

private:
    struct Count;

    static Task<> Follow(std::shared_ptr<Count> count);

    std::shared_ptr<Count> _count;
    TaskScope _tasks;
};
