#include "server/HourlyQuota.h"

#include "core/util/Utilities.h"
#include "engine/text/Markup.h"

#include <cmath>

void HourlyQuota::Require(const Call& call, const Events& events, int most, const QString& refusal)
{
    const auto [count, earliest] = events;
    if (count < most)
        return;
    constexpr double SecondsInMinute = 60;
    const TimeSpan left = DateTime{earliest} + Window - call.now;
    const double minutes = std::max(1.0, std::ceil(left.TotalSeconds() / SecondsInMinute));
    throw Refusal(refusal.arg(Markup::ToPersianDigits(Utilities::ConvertTimeToDay_Semi(minutes * SecondsInMinute))));
}
