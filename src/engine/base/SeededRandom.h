#pragma once

#include <array>
#include <cstdint>

/// Knuth's subtractive generator. Seeds are stored and replayed, so the sequence of a seed must never change.
class SeededRandom {
public:
    explicit SeededRandom(std::int32_t seed);

    /// A value from 0 up to, but never, the largest 32-bit integer.
    std::int32_t Next();

private:
    static constexpr int Length = 55;

    std::array<std::int32_t, Length + 1> _state{}; // Entry 0 is unused.
    int _first = 0;
    int _second = 21;
};
