/*
 * Turns a reached quota into a refusal that tells the player how long to wait, counted from when
 * the deciding event leaves its window.
 */
#include "server/HourlyQuota.h"

#include "core/util/Utilities.h"
#include "engine/text/Markup.h"

#include <cmath>

namespace {

[[noreturn]] void Refuse(const Call& call, DateTime leaves, const QString& refusal)
{
    constexpr double SecondsInMinute = 60;
    // Rounded up to whole minutes and at least one: 61 seconds become 2 minutes.
    const double minutes = std::max(1.0, std::ceil((leaves - call.now).TotalSeconds() / SecondsInMinute));
    throw Refusal(refusal.arg(Markup::ToPersianDigits(Utilities::ConvertTimeToDay_Semi(minutes * SecondsInMinute))));
}

} // namespace

void HourlyQuota::Require(const Call& call, const Events& events, int most, const QString& refusal)
{
    const auto [count, earliest] = events;
    // One place frees up when the earliest counted event leaves the window.
    if (count >= most)
        Refuse(call, DateTime{earliest} + Window, refusal);
}

void HourlyQuota::RequireFewer(const Call& call, std::optional<std::int64_t> lastCounted, TimeSpan window,
                               const QString& refusal)
{
    if (lastCounted)
        Refuse(call, DateTime{*lastCounted} + window, refusal);
}
