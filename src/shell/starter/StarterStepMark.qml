import QtQuick
import Velquarin

// One line of the set-up's list of steps.
Panel {
    id: mark

    property int number
    property alias text: caption.text
    property bool done: false

    height: 72
    opacity: done || highlighted ? 1 : 0.7

    Rectangle {
        id: disc

        anchors { left: parent.left; leftMargin: Theme.space; verticalCenter: parent.verticalCenter }
        width: 44
        height: 44
        radius: 22
        color: mark.done ? Theme.lime : Theme.well
        border.color: Theme.edgeBright

        Glyph {
            anchors.centerIn: parent
            visible: mark.done
            name: "check"
            size: 26
            color: Theme.ink
        }
        Label {
            anchors.centerIn: parent
            visible: !mark.done
            text: mark.number
            size: Theme.strong
            bold: true
        }
    }
    Label {
        id: caption

        anchors { left: disc.right; leftMargin: Theme.space; verticalCenter: parent.verticalCenter }
        size: Theme.strong
        bold: true
    }
}
