import QtQuick
import Velquarin

// One burst of paper from this point.
Item {
    id: confetti

    required property var colors
    property real progress: 0

    visible: progress < 1

    NumberAnimation on progress { from: 0; to: 1; duration: 2400; easing.type: Easing.OutCubic }
    Repeater {
        model: 48

        Rectangle {
            required property int index
            // The golden angle spreads them evenly.
            readonly property real angle: index * 2.4
            readonly property real reach: (0.55 + (index * 7 % 10) / 20) * confetti.progress

            x: Math.cos(angle) * 500 * reach
            y: Math.sin(angle) * 260 * reach + 40 * confetti.progress * confetti.progress
            width: 16
            height: 8
            antialiasing: true
            rotation: index * 40 + confetti.progress * 600
            opacity: Math.min(1, (1 - confetti.progress) * 30)
            color: confetti.colors[index % confetti.colors.length]
        }
    }
}
