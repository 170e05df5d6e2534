import QtQuick
import Velquarin

// Scraps of paper that `launch()` throws out from this point, and that then flutter down.
Item {
    id: confetti

    property int count: 60
    property real reach: 640
    property color tint: Theme.gold
    property real progress: 0

    function launch() {
        flight.restart();
    }

    visible: flight.running

    NumberAnimation {
        id: flight

        target: confetti
        property: "progress"
        from: 0
        to: 1
        duration: 3200
    }

    Repeater {
        model: confetti.count

        Rectangle {
            required property int index
            readonly property real angle: Math.random() * 2 * Math.PI
            readonly property real speed: 0.3 + 0.7 * Math.random()
            readonly property real distance: confetti.reach * speed * (1 - Math.pow(1 - confetti.progress, 6))

            x: distance * Math.cos(angle)
            y: 0.7 * distance * Math.sin(angle) + 0.5 * confetti.reach * confetti.progress * confetti.progress
            width: 8 + 8 * speed
            height: 2 + 7 * Math.abs(Math.sin(20 * confetti.progress + index))
            rotation: 57 * angle + 700 * speed * confetti.progress
            opacity: Math.min(1, 4 * (1 - confetti.progress))
            color: [confetti.tint, Theme.gold, Theme.white][index % 3]
            antialiasing: true
        }
    }
}
