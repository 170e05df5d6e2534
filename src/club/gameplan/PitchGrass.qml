import QtQuick
import Velquarin

// A mown pitch with its markings, of any size. The team attacks to the right.
Rectangle {
    id: pitch

    readonly property real lineWidth: height > 200 ? 2 : 1
    readonly property int stripes: 13

    component Marking: Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        color: "transparent"
        border.color: Qt.alpha(Theme.white, 0.5)
        border.width: pitch.lineWidth
    }

    radius: Math.min(Theme.smallRadius, height / 12)
    color: Qt.darker(Theme.grassDark, 1.2)
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Item {
        id: field
        anchors.fill: parent
        anchors.margins: Math.round(pitch.height / 40)

        Repeater {
            model: pitch.stripes

            Rectangle {
                required property int index

                x: Math.floor(index * field.width / pitch.stripes)
                width: Math.ceil(field.width / pitch.stripes)
                height: field.height
                color: index % 2 ? Theme.grass : Theme.grassDark
            }
        }

        Marking { width: field.width; height: field.height }
        Marking { anchors.horizontalCenter: parent.horizontalCenter; width: pitch.lineWidth; height: field.height }
        Marking { x: (field.width - width) / 2; width: height; height: field.height * 0.3; radius: width / 2 }
        Marking { width: field.width * 0.155; height: field.height * 0.6 }
        Marking { width: field.width * 0.055; height: field.height * 0.28 }
        Marking { anchors.right: parent.right; width: field.width * 0.155; height: field.height * 0.6 }
        Marking { anchors.right: parent.right; width: field.width * 0.055; height: field.height * 0.28 }
    }
}
