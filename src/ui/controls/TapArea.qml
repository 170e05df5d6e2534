import QtQuick
import Velquarin

// The base of everything that can be tapped: it gives way under the finger and clicks. Put its look inside it.
MouseArea {
    id: area

    property real pressedScale: 0.96

    // Unlike that of other items, a MouseArea's `enabled` ignores its parents.
    readonly property bool usable: enabled && (parent?.enabled ?? true)

    signal tapped

    scale: pressed ? pressedScale : 1
    cursorShape: usable ? Qt.PointingHandCursor : Qt.ArrowCursor
    Accessible.role: Accessible.Button
    Accessible.onPressAction: tapped()
    onClicked: {
        soundClickHandler.play();
        tapped();
    }

    Behavior on scale {
        NumberAnimation { duration: Theme.quick }
    }
    SoundClickHandler { id: soundClickHandler }
}
