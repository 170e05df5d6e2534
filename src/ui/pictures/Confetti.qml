import QtQuick

// Scraps of paper that burst from this point as soon as it is made, and then flutter down.
Item {
    id: confetti

    required property var colors
    property int count: 48
    property real reach: 500
    property real progress: 0

    objectName: "confetti"
    visible: progress < 1

    NumberAnimation on progress { from: 0; to: 1; duration: 3000 }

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
            color: confetti.colors[index % confetti.colors.length]
            antialiasing: true
        }
    }
}
