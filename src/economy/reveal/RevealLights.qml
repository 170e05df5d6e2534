import QtQuick
import Velquarin

// The stadium at night under sweeping spotlights.
Item {
    id: lights

    property color tint: Theme.white

    Backdrop { anchors.fill: parent }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.black, 0.75) }
            GradientStop { position: 1; color: Qt.alpha(Qt.darker(lights.tint, 3.5), 0.8) }
        }
    }

    Repeater {
        model: [-1.5, -0.5, 0.5, 1.5]

        Picture {
            id: beam

            required property real modelData
            property real sweep: 0

            x: lights.width * (0.5 + modelData * 0.29) - width / 2
            y: -40
            width: 300
            height: 900
            key: "reveal/beam"
            tint: lights.tint
            sharpness: 0.4
            transformOrigin: Item.Top
            rotation: modelData * 18 + 12 * Math.sin(sweep + modelData * 2)

            NumberAnimation on sweep { from: 0; to: 2 * Math.PI; duration: 5000; loops: Animation.Infinite }
        }
    }
}
