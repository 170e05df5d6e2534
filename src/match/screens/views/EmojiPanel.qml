import QtQuick
import Velquarin

// The emoji button, its picker, and the emoji on display in the margins beside the pitch.
Item {
    id: emoji

    // The width of each margin, and where the pitch begins.
    required property real sideWidth
    required property real topEdge

    component Display: Picture {
        id: display

        required property var shown
        readonly property int serial: shown.serial

        y: button.y + button.height + Theme.space
        key: shown.picture
        size: 96
        scale: 0
        visible: scale > 0
        onSerialChanged: appearance.restart()

        SequentialAnimation {
            id: appearance

            NumberAnimation { target: display; property: "scale"; from: 0; to: 1; duration: 400; easing.type: Easing.OutBack }
            NumberAnimation { target: display; property: "rotation"; from: -14; to: 0; duration: 2300; easing.type: Easing.OutElastic }
            NumberAnimation { target: display; property: "scale"; to: 0; duration: Theme.fade }
        }
    }

    Display {
        objectName: "sentEmoji"
        x: (emoji.sideWidth - width) / 2
        shown: Scene.EmojiManager.home
    }
    Display {
        x: emoji.width - (emoji.sideWidth + width) / 2
        shown: Scene.EmojiManager.away
    }
    Button {
        id: button

        objectName: "emoji"
        x: (emoji.sideWidth - width) / 2
        y: emoji.topEdge + Theme.gap
        width: 96
        height: 72
        enabled: !Scene.EmojiManager.delaySend
        Accessible.name: "شکلک"
        onTapped: Scene.EmojiManager.ActivePanel()

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            key: "emoji/1"
            size: 44
        }
    }
    Loader {
        anchors.fill: parent
        active: Scene.EmojiManager.panel

        sourceComponent: MouseArea {
            onClicked: Scene.EmojiManager.ClosePanel()

            Panel {
                x: button.x + button.width + Theme.gap
                y: button.y
                width: grid.width + Theme.margin
                height: grid.height + Theme.margin

                Grid {
                    id: grid

                    anchors.centerIn: parent
                    columns: 4

                    Repeater {
                        model: Scene.EmojiManager.emojies

                        EmojiItem {}
                    }
                }
            }
        }
    }
}
