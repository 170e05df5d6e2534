/*
 * Moves the frame clock on only when HTTP is idle or its patience has run out, since both Pass and
 * StepUntil advance through Step.
 */
#include "support/Frames.h"

#include "engine/http/Http.h"
#include "engine/tasks/FrameLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace {

/// How long a silent server may hold up each frame.
constexpr std::chrono::seconds Patience{20};

void AwaitReplies()
{
    const QDeadlineTimer deadline(Patience);
    while (Http::IsBusy() && !deadline.hasExpired()) {
        QThread::usleep(200);
        QCoreApplication::processEvents();
    }
}

} // namespace

void Frames::Step(double seconds)
{
    AwaitReplies();
    FrameLoop::Step(seconds);
}

void Frames::Pass(double seconds)
{
    StepUntil([] { return false; }, seconds);
}

bool Frames::StepUntil(const std::function<bool()>& condition, double limitSeconds)
{
    // The condition is tested before each step, so one that already holds costs no frame, and a
    // limit of 0 tests it once.
    for (double passed = 0; !condition(); passed += Length) {
        if (passed >= limitSeconds)
            return false;
        Step();
    }
    return true;
}
