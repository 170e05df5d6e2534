import QtQuick
import Velquarin

// The tap area of a badge. It is silent, and acts on the press because the badge runs on under the finger.
MouseArea {
    anchors.centerIn: parent
    width: Theme.touch
    height: Theme.touch
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
}
