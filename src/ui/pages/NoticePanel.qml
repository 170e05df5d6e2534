import QtQuick
import Velquarin

// Stops the game with a message, above every dialog, and offers at most one thing to do.
Rectangle {
    id: notice

    property alias glyph: message.glyph
    property alias title: message.text
    property alias text: message.hint
    property alias action: button.text
    // What follows the text.
    property alias content: message.data

    signal accepted

    color: Theme.scrim

    InputBlocker {}
    BackHandler { blocking: true }
    CanvasSmoothActivator {}
    Panel {
        anchors.centerIn: parent
        width: message.width + 4 * Theme.margin
        height: message.height + 3 * Theme.margin
        radius: 28
        border.color: Theme.edgeBright

        EmptyState {
            id: message

            anchors.centerIn: parent

            Button {
                id: button

                anchors.horizontalCenter: parent.horizontalCenter
                width: 320
                visible: text !== ""
                kind: Button.Primary
                onTapped: notice.accepted()
            }
        }
    }
}
