import QtQuick
import QtQuick.Layouts
import Velquarin

// The rows of any LeaderboardBase, with the user's own kept in sight below them.
ColumnLayout {
    id: table

    required property var board
    property string emptyHint

    spacing: 12

    ScrollList {
        id: list

        objectName: "board"
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 6
        // A board holds many more rows than show: make them as they scroll in.
        cacheBuffer: 0
        model: table.board.items
        delegate: LeaderboardRow {}

        // What says why the board is empty is made only when it is.
        Loader {
            anchors.centerIn: parent
            active: table.board.state === "Ready" && table.board.items.count === 0
            sourceComponent: EmptyState {
                objectName: "noDataTxt"
                glyph: "trophy"
                text: "کسی در این جدول نیست"
                hint: table.emptyHint
            }
        }
        Loader {
            anchors.centerIn: parent
            active: table.board.state === "Failed"
            sourceComponent: EmptyState {
                glyph: "offline"
                text: "جدول دریافت نشد"

                Button {
                    objectName: "retry-board"
                    anchors.horizontalCenter: parent.horizontalCenter
                    glyph: "refresh"
                    text: "تلاش دوباره"
                    onTapped: table.board.GetLeaderboard()
                }
            }
        }
    }
    LeaderboardRow {
        objectName: "playerItem"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touch
        visible: managerId !== ""
        modelData: table.board.playerItem
    }
}
