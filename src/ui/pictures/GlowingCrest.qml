import QtQuick
import Velquarin

// A crest in a pool of light, where a club is the subject of the panel.
Item {
    id: crest

    property alias key: picture.key
    property real size: 200

    implicitWidth: size
    implicitHeight: size

    Picture {
        anchors.centerIn: parent
        key: "art/glow"
        size: crest.size * 1.1
    }
    Picture {
        id: picture

        anchors.centerIn: parent
        size: crest.size * 0.84
    }
}
