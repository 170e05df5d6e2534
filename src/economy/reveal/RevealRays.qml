import QtQuick
import Velquarin

// A slowly turning burst of light.
Item {
    id: rays

    property color tint: Theme.white

    width: 1100
    height: width

    Picture {
        anchors.fill: parent
        key: "reveal/rays"
        tint: rays.tint
        sharpness: 0.6

        NumberAnimation on rotation {
            from: 0
            to: 360
            duration: 30000
            loops: Animation.Infinite
            running: rays.visible
        }
    }

    Picture {
        anchors.centerIn: parent
        size: rays.width * 0.75
        key: "art/glow"
        tint: rays.tint
        sharpness: 0.4
    }
}
