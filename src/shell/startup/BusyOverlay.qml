import QtQuick
import Velquarin

// The view of LoadingPanel. It swallows input at once, but shows only when the wait is long enough to notice.
Item {
    id: overlay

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
            readonly property Item spot: Layers.busySpot
            readonly property point centre: spot
                ? spot.parent.mapToItem(overlay, spot.x + spot.width / 2, spot.y + spot.height / 2)
                : Qt.point(overlay.width / 2, overlay.height / 2)

            objectName: "spinner"
            x: centre.x - width / 2
            y: centre.y - height / 2
            size: spot ? Math.min(spot.width, spot.height) : 88
            key: "art/ball"

            NumberAnimation on rotation { from: 0; to: 360; duration: 1200; loops: Animation.Infinite }
        }
    }
}
