import QtQuick
import QtQuick.Layouts
import Velquarin

// The first rows of a table, as many as fit. Its owner opens the whole table on a tap.
TapArea {
    id: card

    required property string section
    property alias title: heading.text
    property alias emptyText: emptyNote.text
    // Shown above `emptyText`.
    property string emptyGlyph
    property alias rows: list.model
    property alias delegate: list.delegate
    // A short table spreads its rows over the card.
    property int mostRows: 100
    // Moves down the table as far as it takes to show the user's row.
    property bool followsUser: false
    readonly property int userRow: followsUser ? rows.rows.findIndex(row => row.team.isPlayer) : -1

    objectName: "open-" + section
    Layout.fillWidth: true
    Layout.fillHeight: true
    pressedScale: 0.98
    Accessible.name: title
    onUserRowChanged: Qt.callLater(list.reposition)

    Panel { anchors.fill: parent }
    Label {
        id: heading

        anchors { top: parent.top; left: parent.left; topMargin: Theme.gap; leftMargin: Theme.space }
        height: 44
        size: Theme.strong
        bold: true
    }
    Glyph {
        anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: heading.verticalCenter }
        name: "chevron-left"
        size: 24
        color: Theme.quiet
    }
    Column {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.space }
        visible: list.count === 0
        spacing: Theme.gap

        Glyph {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: name !== ""
            name: card.emptyGlyph
            size: 48
            color: Theme.quiet
        }
        Label {
            id: emptyNote

            width: parent.width
            color: Theme.quiet
            align: Label.Center
            wrap: true
        }
    }
    ListView {
        id: list

        readonly property real room: card.height - y - Theme.gap
        readonly property real rowHeight: Math.floor(room / Math.max(1, Math.min(card.mostRows, Math.floor(room / 54))))

        function reposition() {
            forceLayout();
            positionViewAtIndex(Math.max(0, card.userRow + 2 - height / rowHeight), ListView.Beginning);
        }

        anchors { top: heading.bottom; left: parent.left; right: parent.right; margins: Theme.gap; topMargin: 0 }
        height: Math.floor(room / rowHeight) * rowHeight
        interactive: false
        clip: true
        onHeightChanged: Qt.callLater(reposition)
    }
}
