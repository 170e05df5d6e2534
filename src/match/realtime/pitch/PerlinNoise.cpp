#include "match/realtime/pitch/PerlinNoise.h"

#include "engine/base/Maths.h"

#include <QHashFunctions>

namespace {

/// The slope of the diagonal gradient that belongs to a lattice point, at an offset from that point.
float Slope(int column, int row, float dx, float dy)
{
    const std::size_t hash = qHash(qint64{column} * 65'537 + row, 0) >> 8;
    return (hash & 1 ? dx : -dx) + (hash & 2 ? dy : -dy);
}

float Fade(float t)
{
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

float PerlinNoise(float x, float y)
{
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    const float dx = x - static_cast<float>(column);
    const float dy = y - static_cast<float>(row);
    const float lower = Lerp(Slope(column, row, dx, dy), Slope(column + 1, row, dx - 1, dy), Fade(dx));
    const float upper = Lerp(Slope(column, row + 1, dx, dy - 1), Slope(column + 1, row + 1, dx - 1, dy - 1), Fade(dx));
    return Clamp01((Lerp(lower, upper, Fade(dy)) + 1) / 2);
}
