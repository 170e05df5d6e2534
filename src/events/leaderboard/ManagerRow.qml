import QtQuick
import QtQuick.Layouts
import Velquarin

// A ranked manager, whose profile a tap opens. Its children follow the names.
TapArea {
    id: row

    // Empty for a place that nobody holds.
    property string managerId
    property alias rank: medal.rank
    property alias crest: logo.key
    property string name
    property alias teamName: club.text
    property bool isPlayer: false
    property bool marked: isPlayer
    readonly property color accent: isPlayer ? Theme.lime : medal.metal
    readonly property color textColor: isPlayer ? Theme.lime : Theme.text
    default property alias cells: layout.data

    objectName: isPlayer ? "own-row" : "manager-row"
    width: parent?.width ?? 0
    height: Theme.touch
    pressedScale: 0.99
    onTapped: Scene.ViewUserAccountController.OnClick(managerId)

    Well {
        anchors.fill: parent
        color: Qt.tint(Qt.alpha(Theme.well, 0.75), Qt.alpha(row.accent, row.marked ? 0.13 : 0))
        border.color: Qt.alpha(row.marked ? row.accent : Theme.edge, 0.6)
    }
    RowLayout {
        id: layout

        anchors { fill: parent; leftMargin: 12; rightMargin: Theme.space }
        spacing: 12

        RankMedal { id: medal }
        Picture {
            id: logo

            size: 48
        }
        Column {
            Layout.fillWidth: true
            spacing: -6

            Label {
                width: parent.width
                text: row.managerId ? row.name : "این جایگاه هنوز خالی است"
                size: 22
                bold: row.managerId !== ""
                color: row.managerId ? row.textColor : Theme.quiet
            }
            Label {
                id: club

                width: parent.width
                visible: text !== ""
                color: Theme.quiet
            }
        }
    }
}
