import QtQuick
import Velquarin

// Who the new player is, how rare, and how good he can become.
Rectangle {
    id: caption

    readonly property var reveal: Scene.PackOpenManager

    component Line: Label {
        width: parent.width
        fit: true
        align: Label.Center
    }

    width: 368
    height: lines.height + 2 * Theme.margin
    radius: 28
    color: Qt.alpha(Theme.night, 0.82)
    border.width: 2

    CanvasSmoothActivator {}

    Column {
        id: lines

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin

        Line {
            text: caption.reveal.type
            color: Qt.tint(caption.reveal.typeColor, Qt.alpha(Theme.white, 0.45))
            size: 64
            bold: true
        }

        Line {
            text: caption.reveal.playerName
            size: 40
            bold: true
        }

        Line {
            height: Theme.touch
            text: "به باشگاه تو پیوست!"
            size: Theme.strong
            color: Theme.quiet
        }

        Chip {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: "star"
            text: "حداکثر قدرت: " + caption.reveal.maxOverall
            size: Theme.strong
            tint: Theme.gold
        }
    }
}
