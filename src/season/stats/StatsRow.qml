import QtQuick
import QtQuick.Layouts
import Velquarin

// The band of one ranked row, with its rank. The user's is marked. Its children follow the rank.
Item {
    id: row

    required property var modelData
    property bool miniVersion: false
    readonly property bool isPlayer: modelData.team.isPlayer
    readonly property color textColor: isPlayer ? Theme.lime : Theme.text
    default property alias cells: layout.data

    width: parent?.width ?? 0
    height: ListView.view?.rowHeight ?? 52

    Rectangle {
        anchors { fill: parent; topMargin: 2; bottomMargin: 2 }
        radius: Theme.smallRadius
        color: row.isPlayer ? Qt.alpha(Theme.lime, 0.14) : Qt.alpha(Theme.well, row.modelData.rank % 2 * 0.55)
        border.color: Qt.alpha(Theme.lime, row.isPlayer ? 0.7 : 0)
    }
    RowLayout {
        id: layout

        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        Label {
            Layout.preferredWidth: row.miniVersion ? 24 : 48
            text: row.modelData.rank
            bold: true
            color: row.isPlayer ? Theme.lime : Theme.quiet
            align: Label.Center
        }
    }
}
