/*
 * Picks the date and the wording for a pack's countdown.
 */
#include "economy/packs/SaleTimer.h"

#include "core/util/Utilities.h"

SaleTimer::SaleTimer(std::int64_t startDate, std::int64_t expireDate, std::function<void(const QString&)> show)
{
    // Decided once: a timer aimed at the start ends there with an empty text.
    const bool onStart = Utilities::GetCurTime().ticks < startDate;
    const QString prefix = onStart ? "شروع در:  " : "پایان در:  ";
    _timer.Start(
        onStart ? startDate : expireDate,
        [prefix, show](double seconds) { show(prefix + Utilities::ConvertTimeToDay_Semi(seconds)); },
        [show] { show(QString()); });
}
