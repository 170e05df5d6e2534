import QtQuick
import Velquarin

// Fills from the right as `value` goes from 0 to 1.
Rectangle {
    id: bar

    property real value: 0
    property color tint: Theme.lime

    implicitWidth: 200
    implicitHeight: 12
    radius: height / 2
    color: Qt.alpha(Theme.black, 0.45)

    Rectangle {
        anchors.left: parent.left
        width: Math.max(height, bar.width * Math.min(1, bar.value))
        height: bar.height
        radius: bar.radius
        visible: bar.value > 0
        color: bar.tint
    }
}
