/*
 * Fills a table of 55 numbers from the seed, then makes each new value by subtracting two entries
 * that stay a fixed distance apart on the ring.
 */
#include "engine/base/SeededRandom.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr std::int64_t Modulus = 2147483647;
constexpr std::int64_t SeedConstant = 161803398;
constexpr int ScatterStep = 21;
constexpr int WarmUpRounds = 4;
constexpr int WarmUpLag = 30;

// Wraps into 0 to Modulus - 1: 3 - 5 gives 2147483645.
std::int32_t Subtract(std::int64_t left, std::int64_t right)
{
    const std::int64_t remainder = (left - right) % Modulus;
    return static_cast<std::int32_t>(remainder < 0 ? remainder + Modulus : remainder);
}

} // namespace

SeededRandom::SeededRandom(std::int32_t seed)
{
    // Widening first lets the lowest 32-bit seed be negated without overflow. A seed and its
    // negative give the same sequence.
    std::int32_t previous = Subtract(SeedConstant, std::min(std::abs(std::int64_t{seed}), Modulus));
    std::int32_t current = 1;
    _state[Length] = previous;
    for (int step = 1; step < Length; ++step) {
        // 21 and 55 share no factor, so the steps hit entries 1 to 54 once each: 21, 42, 8 and so
        // on.
        _state[ScatterStep * step % Length] = current;
        previous = std::exchange(current, Subtract(previous, current));
    }
    for (int round = 0; round < WarmUpRounds; ++round) {
        for (int index = 1; index <= Length; ++index)
            _state[index] = Subtract(_state[index], _state[1 + (index + WarmUpLag) % Length]);
    }
}

std::int32_t SeededRandom::Next()
{
    _first = _first % Length + 1;
    _second = _second % Length + 1;
    return _state[_first] = Subtract(_state[_first], _state[_second]);
}
