#pragma once

#include "engine/base/Random.h"

/// The source of the headless engine's draws.
class IRandomProvider {
public:
    virtual ~IRandomProvider() = default;

    /// From min up to, but never, max; min when the range is empty.
    virtual int Next(int min, int max) = 0;

    /// From 0 to 1, both ends possible.
    virtual float NextFloat() = 0;

    bool NextBool(int trueChancePercent) { return NextFloat() < static_cast<float>(trueChancePercent) / 100; }
};

/// Draws from the process-wide generator.
class GlobalRandomProvider final : public IRandomProvider {
public:
    static GlobalRandomProvider& Shared()
    {
        static GlobalRandomProvider provider;
        return provider;
    }

    int Next(int min, int max) override { return Random::Range(min, max); }
    float NextFloat() override { return Random::Value(); }
};
