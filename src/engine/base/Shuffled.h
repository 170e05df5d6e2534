#pragma once

#include "engine/base/Lists.h"
#include "engine/base/Random.h"

/// A copy in a uniformly random order.
template <class Element>
std::vector<Element> Shuffled(std::vector<Element> list)
{
    for (int last = Count(list) - 1; last > 0; --last)
        std::swap(list[last], list[Random::Range(0, last + 1)]);
    return list;
}
