#pragma once

#include "engine/tasks/Task.h"

#include <cstdint>
#include <stop_token>
#include <vector>

/// The live match's own clock. It moves on in steps of one length, as many in a frame as that frame's time at the
/// match's speed holds, and every routine of the play waits on it. So a seeded match plays out the same at every
/// speed and frame rate; only the real time that it takes differs.
class FixedStepLoop {
public:
    static constexpr float StepSeconds = 1.0f / 60;

    /// What a routine of the play awaits: a number of steps, or its token being stopped.
    class [[nodiscard]] Wait {
    public:
        Wait(FixedStepLoop& loop, std::int64_t lastStep, std::stop_token token);
        Wait(const Wait&) = delete;
        ~Wait();

        bool await_ready() const { return _token.stop_requested(); }
        void await_suspend(std::coroutine_handle<> awaiting);
        void await_resume() const;

    private:
        friend class FixedStepLoop;

        bool IsOver() const;

        FixedStepLoop& _loop;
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
    double Time() const { return static_cast<double>(_step) * StepSeconds; }

    /// Counts the time from zero again, with no part of a step carried over. Waits keep the steps they have left.
    void Restart();

private:
    void RunStep();

    std::int64_t _step = 0;
    double _carried = 0;
    std::vector<Wait*> _waits; // A wait that ends leaves a null, so that a step can go on by index.
};
