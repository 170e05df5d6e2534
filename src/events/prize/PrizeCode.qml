import QtQuick
import Velquarin

// One draw code as a ticket. A tap copies it.
TapArea {
    id: ticket

    required property var modelData

    objectName: "prize-code"
    Accessible.name: modelData
    onTapped: Scene.PrizeManager.CopyCode(modelData)

    Panel {
        anchors.fill: parent
        anchors.margins: 6
        radius: Theme.smallRadius
        tint: Theme.amber
        border.color: Theme.gold
    }

    Row {
        anchors.centerIn: parent
        spacing: 12

        Glyph {
            anchors.verticalCenter: parent.verticalCenter
            name: "ticket"
            size: 40
            color: Theme.gold
        }
        Label {
            text: ticket.modelData
            size: Theme.title
            bold: true
            latin: true
        }
    }
}
