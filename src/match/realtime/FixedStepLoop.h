#pragma once

#include "engine/tasks/Task.h"

#include <cstdint>
#include <memory>
#include <stop_token>
#include <vector>

/// The live match's own clock. It moves on in steps of one length, as many in a frame as that frame's time at the
/// match's speed holds, and every routine of the play waits on it. So a seeded match plays out the same at every
/// speed and frame rate; only the real time that it takes differs.
class FixedStepLoop {
    class Waits;

public:
    static constexpr float StepSeconds = 1.0f / 60;

    /// What a routine of the play awaits: a number of steps, or its token being stopped.
    class [[nodiscard]] Wait {
    public:
        Wait(std::shared_ptr<Waits> waits, std::int64_t lastStep, std::stop_token token);
        Wait(const Wait&) = delete;
        ~Wait();

        bool await_ready() const { return _token.stop_requested(); }
        void await_suspend(std::coroutine_handle<> awaiting);
        void await_resume() const;

    private:
        friend class FixedStepLoop;

        bool IsOver() const;

        std::shared_ptr<Waits> _waits;
        std::int64_t _lastStep;
        std::stop_token _token;
        std::coroutine_handle<> _awaiting;
    };

    /// Waits for this much simulated time, and for one step at least.
    Wait Delay(float seconds, std::stop_token token);
    Wait NextStep(std::stop_token token);

    /// Waits for all the tasks, then raises the first of their errors.
    Task<> WhenAll(std::vector<Task<>> tasks, std::stop_token token = {});

    /// Runs the steps that this much more simulated time completes.
    void Advance(double seconds);

    /// Simulated seconds since the last restart.
    double Time() const;

    /// Counts the time from zero again, with no part of a step carried over. Waits keep the steps they have left.
    void Restart();

private:
    /// What the waits share with the loop. A task that was stopped may be destroyed after the loop, by the frame
    /// clock, and its wait must still find where it stood.
    class Waits {
    public:
        std::int64_t step = 0;
        std::vector<Wait*> list; // A wait that ends leaves a null, so that a step can go on by index.
    };

    void RunStep();

    std::shared_ptr<Waits> _waits = std::make_shared<Waits>();
    double _carried = 0;
};
