#pragma once

#include <cstdint>

/// The process-wide uniform generator. It starts from a random seed; tests give it a fixed one.
namespace Random {

void Seed(std::uint64_t seed);

/// A value from 0 to 1, both ends possible.
float Value();

/// A value from min to max, both ends possible.
float Range(float min, float max);

/// A value from min up to, but never, maxExclusive; min when the range is empty.
int Range(int min, int maxExclusive);

} // namespace Random
