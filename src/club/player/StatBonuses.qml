import QtQuick
import QtQuick.Layouts
import Velquarin

// What a booster or a skill gives: its stat bonuses, and the positions in which it raises the overall.
ColumnLayout {
    // A list of PlayerOverallItemRegular, and one of position names.
    property alias items: bonuses.model
    property alias targets: positions.model

    spacing: Theme.space

    GridLayout {
        columns: 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        Repeater {
            id: bonuses

            Well {
                id: bonus

                required property var modelData

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 52

                Label {
                    anchors { left: parent.left; margins: Theme.space; verticalCenter: parent.verticalCenter }
                    text: bonus.modelData.titleTxt
                }

                Label {
                    anchors { right: parent.right; margins: Theme.space; verticalCenter: parent.verticalCenter }
                    text: bonus.modelData.baseOverall
                    size: Theme.strong
                    color: Theme.lime
                    bold: true
                }
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        visible: positions.count > 0
        spacing: Theme.gap

        Label {
            height: 36
            text: "پست‌های هدف:"
            color: Theme.quiet
        }

        Repeater {
            id: positions

            PlayerPositionTarget {}
        }
    }
}
