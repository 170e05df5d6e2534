#pragma once

#include <algorithm>
#include <cmath>

/// The nearest integer, halves going to the even neighbour.
inline int RoundToInt(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

inline float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// The blend from `from` to `to`, with `t` held to 0..1.
inline float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, held to 0..1.
inline float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}
