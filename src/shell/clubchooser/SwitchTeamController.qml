import QtQuick
import Velquarin

// One club's card in the chooser.
TapArea {
    id: card

    required property var modelData
    property bool selected: false

    objectName: "club"
    width: GridView.view.cellWidth
    height: GridView.view.cellHeight

    Panel {
        anchors { fill: parent; leftMargin: 12; bottomMargin: 12 }
        highlighted: card.selected
        tint: card.selected ? Theme.blue : Theme.panelTop

        Picture {
            anchors { top: parent.top; topMargin: 12; horizontalCenter: parent.horizontalCenter }
            key: card.modelData.logo
            size: 100
        }
        Label {
            anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: 10 }
            text: card.modelData.teamName
            bold: true
            fit: true
            align: Label.Center
        }
        Glyph {
            anchors { top: parent.top; left: parent.left; margins: 10 }
            visible: card.selected
            name: "check"
            size: 26
            color: Theme.lime
        }
    }
}
