import QtQuick
import Velquarin

// One trophy with its count of titles. It stays a shadow until it has been won.
Panel {
    id: entry

    required property var modelData
    readonly property bool isWon: modelData.titles > 0

    objectName: "trophy"
    tint: isWon ? Theme.blue : Theme.panelTop
    border.color: isWon ? Theme.gold : Theme.edge

    Picture {
        anchors.centerIn: trophy
        visible: entry.isWon
        size: Math.min(entry.width, trophy.height * 1.15)
        key: "art/glow"
        opacity: 0.6
    }
    Picture {
        id: trophy

        anchors { top: parent.top; bottom: name.top; left: parent.left; right: parent.right; topMargin: Theme.space }
        key: entry.modelData.trophy
        opacity: entry.isWon ? 1 : 0.1
    }
    Label {
        id: name

        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.gap }
        height: 58
        text: entry.modelData.name
        size: 18
        bold: entry.isWon
        color: entry.isWon ? Theme.text : Theme.quiet
        align: Label.Center
        wrap: true
    }
    Chip {
        anchors { top: parent.top; right: parent.right; margins: Theme.gap }
        text: entry.modelData.titles
        tint: entry.isWon ? Theme.gold : Theme.quiet
        filled: entry.isWon
    }
}
