import QtQuick
import Velquarin

// One round in one half of a bracket: its name, its ties, and the lines that join each to the two before it.
Item {
    id: column

    required property var ties
    required property bool isLeftHalf
    required property bool isFirstRound
    required property real gap
    property alias name: heading.text
    readonly property real cellHeight: height / ties.length

    component Line: Rectangle {
        width: 2
        height: 2
        color: Theme.edgeBright
    }

    Label {
        id: heading

        anchors { bottom: parent.top; horizontalCenter: parent.horizontalCenter }
        // The semi-finals lie under the trophy, so their name goes below them.
        anchors.bottomMargin: column.ties.length === 1 ? -column.height / 2 - 96 : 0
        color: Theme.quiet
    }
    Repeater {
        model: column.ties

        Item {
            id: cell

            required property var modelData
            required property int index

            y: index * height
            width: column.width
            height: column.cellHeight

            Line {
                anchors.verticalCenter: parent.verticalCenter
                x: column.isLeftHalf && column.isFirstRound ? 0 : -column.gap / 2
                width: cell.width + (column.isFirstRound ? column.gap / 2 : column.gap)
            }
            Line {
                anchors.verticalCenter: parent.verticalCenter
                x: (column.isLeftHalf ? -column.gap / 2 : cell.width + column.gap / 2) - 1
                height: cell.height / 2 + 2
                visible: !column.isFirstRound
            }
            BracketMatchUI {
                anchors.verticalCenter: parent.verticalCenter
                width: cell.width
                height: Math.min(implicitHeight, cell.height - 4)
                tie: cell.modelData
            }
        }
    }
}
