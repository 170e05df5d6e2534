import QtQuick
import Velquarin

// The stamina bar of a card that has one.
ProgressBar {
    required property var card

    visible: card?.hasStaminaController ?? false
    value: card?.staminaFill ?? 0
    // As bright as it can be, since the middle of the ramp is dim.
    tint: card?.hasStaminaController ? Qt.hsva(card.staminaColor.hsvHue, 0.75, 0.95, 1) : Theme.good
    color: Qt.alpha(Theme.white, 0.18)
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
}
