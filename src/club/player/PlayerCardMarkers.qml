import QtQuick
import Velquarin

// What is pinned on a player's card: injury, suspension, yellow cards, boosters, and the mark of a card already owned.
Item {
    id: markers

    required property var card
    required property real unit

    component Marker: Rectangle {
        id: marker

        property int count
        property color ink: Theme.white

        width: 17 * markers.unit
        height: 22 * markers.unit
        radius: 3 * markers.unit
        visible: count !== 0
        border.color: Theme.night

        Label {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 17 * markers.unit
            text: marker.count
            size: 15 * markers.unit
            color: marker.ink
            bold: true
            align: Label.Center
        }
    }

    Column {
        anchors { right: parent.right; top: parent.top; topMargin: 8 * markers.unit }
        spacing: 2 * markers.unit

        Marker {
            objectName: "injury"
            anchors.right: parent.right
            width: 31 * markers.unit
            count: markers.card?.injury ?? 0
            color: Theme.white
            ink: Theme.ink

            Glyph {
                anchors.verticalCenter: parent.verticalCenter
                x: 2 * markers.unit
                name: "injury"
                size: 15 * markers.unit
                color: Qt.darker(Theme.danger, 1.2)
            }
        }

        Marker {
            objectName: "red-card"
            anchors.right: parent.right
            count: markers.card?.redCard ?? 0
            color: Qt.darker(Theme.danger, 1.2)
        }

        Marker {
            objectName: "yellow-card"
            anchors.right: parent.right
            count: markers.card?.yellowCard ?? 0
            color: Theme.gold
            ink: Theme.ink
        }
    }

    Row {
        anchors { right: parent.right; rightMargin: 6 * markers.unit }
        y: 78 * markers.unit

        Repeater {
            model: markers.card?.boosterIcons ?? []

            Picture {
                required property string modelData

                visible: key !== ""
                key: modelData
                size: 16 * markers.unit
            }
        }
    }

    Chip {
        objectName: "purchased"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 86 * markers.unit - height
        visible: markers.card?.purchasedPanel ?? false
        text: "دریافت شده"
        size: 12 * markers.unit
        tint: Theme.lime
        filled: true
    }
}
