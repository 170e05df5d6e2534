import QtQuick
import Velquarin

// The night stadium behind everything.
Rectangle {
    color: Theme.night

    Picture {
        anchors.fill: parent
        key: "art/backdrop"
        cover: true
    }
}
