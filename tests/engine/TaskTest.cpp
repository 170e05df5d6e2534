/*
 * Checks tasks, their scope and events against the frame clock. A task runs up to its first wait
 * as soon as it is called, and then goes on when Frames moves time far enough.
 */
#include "engine/base/Event.h"
#include "engine/tasks/TaskScope.h"
#include "engine/tasks/Wait.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace {

Task<int> AnswerLater(double seconds, std::stop_token token = {})
{
    co_await Delay(seconds, token);
    co_return 42;
}

// The -1 shows that the task has begun and stays if it is cancelled. The caller must keep the
// answer alive as long as the task.
Task<> StoreAnswer(int* answer, std::stop_token token = {})
{
    *answer = -1;
    *answer = co_await AnswerLater(1, token);
}

Task<> AwaitFlag(const bool* flag)
{
    co_await WaitUntil([flag] { return *flag; });
}

TEST(Task, StartsAtOnceAndResumesOnTheFrameClock)
{
    int answer = 0;
    const Task<> task = StoreAnswer(&answer);
    Frames::Pass(0.9);
    EXPECT_EQ(answer, -1);
    Frames::Pass(0.2);
    EXPECT_EQ(answer, 42);
}

TEST(Task, OnlyAFrameThatResumesAWaitCountsAsHavingRunOne)
{
    int answer = 0;
    const std::int64_t before = FrameLoop::EndedWaits();
    const Task<> task = StoreAnswer(&answer);
    Frames::Pass(0.9);
    EXPECT_EQ(FrameLoop::EndedWaits(), before);
    Frames::Pass(0.2);
    // Two nested tasks go on, but only one wait has ended.
    EXPECT_EQ(FrameLoop::EndedWaits(), before + 1);
}

TEST(Task, AnIdleWindowMaySleepUntilTheFirstDelayEndsButNotPastAPollingWait)
{
    const double now = FrameLoop::RealTime();
    int answer = 0;
    const Task<> waiting = StoreAnswer(&answer);
    const Task<int> later = AnswerLater(5);
    EXPECT_DOUBLE_EQ(FrameLoop::NextWake(), now + 1);

    bool isReady = false;
    const Task<> polling = AwaitFlag(&isReady);
    // The condition can change at any moment, so it has to be checked every frame and allows no
    // sleep. Once it holds and the first delay is over, the wait of 5 seconds decides.
    EXPECT_LE(FrameLoop::NextWake(), now);
    isReady = true;
    Frames::Pass(1.1);
    EXPECT_DOUBLE_EQ(FrameLoop::NextWake(), now + 5);
}

TEST(Task, CancellationUnwindsNestedTasks)
{
    int answer = 0;
    std::stop_source source;
    Task<> task = StoreAnswer(&answer, source.get_token());
    source.request_stop();
    // The stopped Delay throws through both tasks, so the assignment of the answer is never
    // reached.
    EXPECT_THROW(Frames::Await(std::move(task)), OperationCanceled);
    EXPECT_EQ(answer, -1);
}

TEST(TaskScope, EndsItsTasksEvenFromInsideOne)
{
    int answer = 0;
    int ticks = 0;
    TaskScope scope;
    scope.Run(StoreAnswer(&answer));
    scope.Run(Repeat(0.1, [&] {
        // The third tick comes well before the answer's full second, so Stop must end the waiting
        // task as well as the one that calls it.
        if (++ticks == 3)
            scope.Stop();
    }));
    Frames::Pass(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(answer, -1);
}

TEST(Event, SkipsAListenerRemovedDuringTheRaiseAndPassesErrorsOn)
{
    Event<int> event;
    // Declared ahead of the first listener because that one captures it and removes it in the
    // middle of the raise.
    Subscription second;
    const Subscription first = event.Subscribe([&](int) { second.reset(); });
    second = event.Subscribe([](int) { ADD_FAILURE() << "called after it unsubscribed"; });
    const Subscription third = event.Subscribe([](int) { throw Error("from the listener"); });
    // The error comes from the third listener, which also proves that the raise went on past the
    // removed one.
    EXPECT_THROW(event.Raise(1), Error);
}

} // namespace
