/*
 * Turns button presses into changes of the live match: speed steps through 1, 2 and 4 and back to
 * 1, and skipping ends the match early and locks both buttons until ResetVisual.
 */
#include "match/screens/MatchControlsUI.h"

#include "engine/base/Lists.h"
#include "match/realtime/MatchSimulatorVisual.h"

namespace {

constexpr std::array<float, 3> speedOptions{1, 2, 4};

} // namespace

void MatchControlsUI::ResetVisual()
{
    // Must be cleared before ActiveSpeedButton, which won't enable anything during a skip.
    _isSkipping = false;
    SetSpeed(0);
    ActiveSpeedButton(true);
}

void MatchControlsUI::OnSpeedButtonClicked()
{
    if (view.interactable)
        SetSpeed((_currentSpeedIndex + 1) % Count(speedOptions));
}

void MatchControlsUI::OnSkipButtonClicked()
{
    if (!view.interactable)
        return;
    _isSkipping = true;
    ActiveSpeedButton(false);
    MatchSimulatorVisual::Ins().EndMatchEarly();
}

void MatchControlsUI::SetSpeed(int index)
{
    _currentSpeedIndex = index;
    MatchSimulatorVisual::Ins().simulationSpeed = speedOptions[index];
    view.speedText = "x" + QString::number(speedOptions[index]);
}
