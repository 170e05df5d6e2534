import QtQuick
import Velquarin

// The user's career totals beside the trophy cabinet.
Item {
    objectName: "career"

    Panel {
        id: totals

        anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
        width: 248

        Column {
            id: lines

            anchors { fill: parent; margins: Theme.gap }

            Repeater {
                model: Scene.CareerStatsUI.totals

                Rectangle {
                    id: line

                    required property var modelData
                    required property int index

                    width: lines.width
                    height: lines.height / Scene.CareerStatsUI.totals.count
                    radius: Theme.smallRadius
                    color: Qt.alpha(Theme.well, index % 2 * 0.5)

                    Label {
                        anchors { fill: parent; leftMargin: Theme.space }
                        text: line.modelData.caption
                        color: Theme.quiet
                    }
                    Label {
                        anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: parent.verticalCenter }
                        text: line.modelData.value
                        size: 26
                        bold: true
                        color: Theme.white
                    }
                }
            }
        }
    }
    ProfileTrophiesManager {
        anchors { top: parent.top; bottom: parent.bottom; left: totals.right; right: parent.right }
        anchors.leftMargin: Theme.space
        cabinet: Scene.CareerStatsUI.trophies
    }
}
