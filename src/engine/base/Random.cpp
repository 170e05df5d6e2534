/*
 * Draws every value from one shared generator, which has no lock, so threads must not draw at
 * once.
 */
#include "engine/base/Random.h"

#include <random>

namespace {

std::mt19937_64& Generator()
{
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

} // namespace

void Random::Seed(std::uint64_t seed)
{
    Generator().seed(seed);
}

float Random::Value()
{
    constexpr std::uint64_t Steps = (1 << 24) - 1; // As many as a float tells apart.
    // The low 24 bits give 0 to 16777215, and dividing by 16777215 makes exactly 1 reachable.
    return static_cast<float>(Generator()() & Steps) / static_cast<float>(Steps);
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;
    return std::uniform_int_distribution(min, maxExclusive - 1)(Generator());
}
