import QtQuick
import Velquarin

// The view of LoadingPanel. It swallows input at once, but shows only when the wait is long enough to notice.
Item {
    objectName: "busy"

    InputBlocker {}
    BackHandler { blocking: true }
    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.night, 0.6)
        opacity: 0

        SequentialAnimation on opacity {
            PauseAnimation { duration: 250 }
            NumberAnimation { to: 1; duration: Theme.fade }
        }
        Picture {
            anchors.centerIn: parent
            size: 88
            key: "art/ball"

            NumberAnimation on rotation { from: 0; to: 360; duration: 1200; loops: Animation.Infinite }
        }
    }
}
