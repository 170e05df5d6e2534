/*
 * Counts failures in a row and times the pause that follows them by the frame loop's clock.
 */
#include "net/transport/CircuitBreaker.h"

#include "engine/tasks/FrameLoop.h"

bool CircuitBreaker::IsOpen()
{
    // Expiry also zeroes the count, so reopening takes a full run of failures.
    if (_openedTime && FrameLoop::Time() - *_openedTime > _openDuration)
        OnSuccess();
    return _openedTime.has_value();
}

void CircuitBreaker::OnSuccess()
{
    _failureCount = 0;
    _openedTime.reset();
}

void CircuitBreaker::OnFailure()
{
    // With a threshold of 5 the fifth failure opens it, and a further one while open restarts the
    // pause.
    if (++_failureCount >= _failureThreshold)
        _openedTime = FrameLoop::Time();
}
