#pragma once

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/base/Shuffled.h"

#include <QVector2D>

#include <numbers>

/// The random draws of the live match.
namespace Draws {

inline bool Chance(float probability)
{
    return Random::Value() < probability;
}

/// +1 or -1, equally likely.
inline float Sign()
{
    return Random::Value() > 0.5f ? 1.0f : -1.0f;
}

/// A value within `reach` of zero.
inline float Within(float reach)
{
    return Random::Range(-reach, reach);
}

inline QVector2D InsideUnitCircle()
{
    const float angle = Within(std::numbers::pi_v<float>);
    return QVector2D(std::cos(angle), std::sin(angle)) * std::sqrt(Random::Value());
}

/// Null when the list is empty.
template <class T>
T* GetRandomFromList(const std::vector<T*>& list)
{
    return list.empty() ? nullptr : list[Random::Range(0, Count(list))];
}

/// That many entries in random order, or all when there are fewer.
template <class T>
std::vector<T> ShuffleAndTake(std::vector<T> list, int count)
{
    list = Shuffled(std::move(list));
    list.resize(std::min(count, Count(list)));
    return list;
}

} // namespace Draws
