import QtQuick
import QtQuick.Layouts
import Velquarin

// One choice of the game plan, which a tap offers to change. Its children stand before the text.
TapArea {
    id: row

    property alias caption: captionLabel.text
    property alias text: value.text
    default property alias badge: badgePlace.data

    Layout.fillWidth: true
    implicitHeight: 88
    Accessible.name: caption

    Panel { anchors.fill: parent }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.space; rightMargin: Theme.gap }
        spacing: Theme.gap

        Item {
            id: badgePlace
            implicitWidth: 60
            implicitHeight: 60
            visible: children.length > 0
        }

        ColumnLayout {
            spacing: 0

            Label {
                id: captionLabel
                Layout.fillWidth: true
                color: Theme.quiet
            }

            Label {
                id: value
                Layout.fillWidth: true
                size: Theme.strong
                bold: true
                fit: true
            }
        }

        Glyph {
            visible: row.enabled
            name: "chevron-left"
            color: Theme.lime
        }
    }
}
