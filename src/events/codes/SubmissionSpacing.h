#pragma once

#include "engine/time/DateTime.h"

/// Keeps the submissions of a code ten seconds apart.
class SubmissionSpacing {
public:
    /// True starts the next wait. Otherwise a toast tells the user how long is left.
    bool TryPass();

    /// The last pass's wait is still running.
    bool IsWaiting() const;

private:
    DateTime _time;
};
