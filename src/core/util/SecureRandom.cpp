/*
 * Draws straight from the operating system's generator, so there is no seed to set and no state to
 * keep.
 */
#include "core/util/SecureRandom.h"

#include "engine/base/Error.h"

#include <QRandomGenerator>

#include <random>

int SecureRandom::NextInt(int min, int maxInclusive)
{
    if (maxInclusive < min)
        throw Error("min must be less than or equal to maxInclusive");
    return std::uniform_int_distribution(min, maxInclusive)(*QRandomGenerator::system());
}

std::int64_t SecureRandom::GenerateRandomLong()
{
    // The smallest 18-digit number; ten times it, less one, is the largest and still fits in 64
    // bits.
    constexpr std::int64_t Smallest = 100'000'000'000'000'000;
    return std::uniform_int_distribution(Smallest, 10 * Smallest - 1)(*QRandomGenerator::system());
}
