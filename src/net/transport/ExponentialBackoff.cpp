#include "net/transport/ExponentialBackoff.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Jitter = 0.3;
constexpr double ShortestDelay = 0.1;

} // namespace

Wait ExponentialBackoff::Delay(int attempt, float baseDelay, float maxDelay, std::stop_token token)
{
    // Not the game's generator: a retry must not change what a seeded match draws.
    const double jitter = QRandomGenerator::system()->bounded(2 * Jitter) - Jitter;
    const double seconds = std::min(maxDelay, std::ldexp(baseDelay, attempt - 1)) * (1 + jitter);
    return ::Delay(std::max(ShortestDelay, std::min<double>(seconds, maxDelay)), std::move(token));
}
