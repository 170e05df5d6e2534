#pragma once

#include "match/headless/IRandomProvider.h"

#include <vector>

/// Spreads a batch of events over what is left of a match.
class EventMinuteGenerator {
public:
    explicit EventMinuteGenerator(IRandomProvider& random) : _random(random) {}

    /// Always `count` ascending minutes, one from each equal share of the range. They are distinct as far as the
    /// range has room, and repeat its end after that.
    std::vector<int> Generate(int count, int start, int end) const;

private:
    IRandomProvider& _random;
};
