#pragma once

#include "match/headless/IRandomProvider.h"

/// A number for each side of a fixture.
struct Tally {
    int home = 0;
    int away = 0;

    bool operator==(const Tally&) const = default;
};

/// A side scores at most a kick in every round and the toss that ends a shoot-out still level.
inline constexpr int MostShootoutGoals = 21;

/// The penalties that each side scores. Never level.
Tally PlayHeadlessShootout(IRandomProvider& random);
