#pragma once

#include "core/util/Countdown.h"

/// Counts down to the start of a sale or, once it has started, to its end.
class SaleTimer {
public:
    /// `show` gets the text at once and then every second, and an empty one when the moment comes.
    SaleTimer(std::int64_t startDate, std::int64_t expireDate, std::function<void(const QString&)> show);

private:
    Countdown _timer;
};
