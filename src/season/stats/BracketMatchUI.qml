import QtQuick
import QtQuick.Layouts
import Velquarin

// One tie of a bracket: the home side above the away side.
Panel {
    id: slot

    required property var tie
    // A narrow tie is taller where it has the room, so that long names break in two instead of shrinking.
    readonly property bool isNarrow: width < 240

    objectName: "tie"
    implicitHeight: isNarrow ? 120 : 76
    radius: Theme.smallRadius
    highlighted: tie.home.team.isPlayer || tie.away.team.isPlayer

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gap
        height: 1
        color: Theme.edge
    }
    Repeater {
        model: [slot.tie.home, slot.tie.away]

        RowLayout {
            id: side

            required property var modelData
            required property int index
            readonly property color textColor: modelData.team.isPlayer ? Theme.lime : Theme.text

            x: Theme.gap
            y: 4 + index * height
            width: slot.width - 2 * Theme.gap
            height: slot.height / 2 - 4
            spacing: 6
            opacity: modelData.isBeaten || !slot.tie.isDrawn ? 0.65 : 1

            Picture {
                size: 28
                key: side.modelData.team.icon
            }
            Label {
                Layout.fillWidth: true
                text: side.modelData.team.name
                wrap: slot.isNarrow && slot.height === slot.implicitHeight
                fit: !wrap
                size: wrap ? 18 : Theme.body
                maximumLineCount: 2
                color: side.textColor
            }
            Label {
                Layout.minimumWidth: 18
                text: side.modelData.goals
                align: Label.Center
                size: 22
                bold: true
                color: side.textColor
            }
        }
    }
}
