#pragma once

#include "match/headless/IRandomProvider.h"

/// A number for each side of a fixture.
struct Tally {
    int home = 0;
    int away = 0;

    bool operator==(const Tally&) const = default;
};

/// The penalties that each side scores. Never level.
Tally PlayHeadlessShootout(IRandomProvider& random);
