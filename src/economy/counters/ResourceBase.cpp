/*
 * Animates a shown balance towards its new value, and separately triggers the pop-up of a gain.
 */
#include "economy/counters/ResourceBase.h"

#include "engine/tasks/Wait.h"

#include <QLocale>

namespace {

/// A gain lets its pop-up be seen first.
constexpr double GainPauseSeconds = 1.2;
constexpr float CountSeconds = 1;
constexpr int MinDigits = 2;

} // namespace

void ResourceBase::HandleAnimation(int amount)
{
    _ui.animAmountTxt = "+" + QString::number(amount);
    // The counter grows even when the text is unchanged, so two equal gains both play.
    ++_ui.gains;
}

Task<> ResourceBase::LerpValue(int newValue)
{
    if (_lastValue < newValue)
        co_await Delay(GainPauseSeconds);

    const int start = _lastValue;
    co_await Animate(CountSeconds, [=, this](float t) {
        // Single precision may overshoot a very large balance.
        const float shown = static_cast<float>(start) + t * static_cast<float>(newValue - start);
        UpdateUI(static_cast<int>(std::clamp<double>(shown, std::min(start, newValue), std::max(start, newValue))));
    });
    UpdateUI(newValue);
    // Set only at the end, so a count cut short leaves the last finished value as the next start.
    _lastValue = newValue;
}

void ResourceBase::UpdateUI(int value)
{
    // 5 shows as "05" and 1234 as "1,234".
    _ui.text = QLocale(QLocale::English).toString(value).rightJustified(MinDigits, '0');
}
