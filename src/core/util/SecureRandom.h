#pragma once

#include <cstdint>

/// Integers and ids from the system's cryptographic generator.
namespace SecureRandom {

/// Uniform, with both ends possible.
int NextInt(int min, int maxInclusive);

/// A positive number of exactly 18 digits.
std::int64_t GenerateRandomLong();

} // namespace SecureRandom
