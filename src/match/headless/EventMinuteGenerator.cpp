/*
 * Splits a stretch of minutes into equal shares and draws one minute in each, so the events come
 * out in order.
 */
#include "match/headless/EventMinuteGenerator.h"

#include <algorithm>

std::vector<int> EventMinuteGenerator::Generate(int count, int start, int end) const
{
    if (count == 1)
        return {_random.Next(start, end)};

    std::vector<int> minutes;
    const int last = std::max(start, end);
    for (int share = 0; share < count; ++share) {
        const float step = static_cast<float>(last - start) / static_cast<float>(count);
        const int drawn = start + static_cast<int>(step * (static_cast<float>(share) + _random.NextFloat()));
        // Narrow shares can draw the same minute twice; a repeat moves on by one.
        const int earliest = minutes.empty() ? start : minutes.back() + 1;
        minutes.push_back(std::min(std::max(drawn, earliest), last));
    }
    return minutes;
}
