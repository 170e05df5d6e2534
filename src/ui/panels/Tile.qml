import QtQuick
import Velquarin

// A large coloured way in: a picture (or its children) above a title and an optional note.
TapArea {
    id: tile

    property alias tint: surface.tint
    property alias picture: art.key
    property alias title: heading.text
    property alias note: subheading.text
    property bool alert: false
    default property alias content: stage.data

    readonly property bool isTall: height > 240

    pressedScale: 0.98
    Accessible.name: title

    Panel {
        id: surface

        anchors.fill: parent

        AlertDot {
            anchors.margins: 12
            active: tile.alert
        }
    }
    Item {
        id: stage

        anchors { top: parent.top; bottom: captions.top; left: parent.left; right: parent.right }
        anchors.topMargin: tile.isTall ? Theme.margin : Theme.space

        Picture {
            anchors.centerIn: parent
            size: Math.min(parent.width, parent.height * 1.2)
            key: "art/glow"
            opacity: 0.35
        }
        Picture {
            id: art

            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
        }
    }
    Column {
        id: captions

        anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
        anchors.margins: tile.isTall ? Theme.space : 10

        Label {
            id: heading

            width: parent.width
            size: tile.isTall ? Theme.title : Theme.strong
            bold: true
            fit: true
            align: Label.Center
        }
        Label {
            id: subheading

            width: parent.width
            visible: tile.isTall || text !== ""
            color: Theme.lime
            bold: true
            fit: true
            align: Label.Center
        }
    }
}
