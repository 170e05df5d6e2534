import QtQuick
import Velquarin

// What a pack or a banner is drawn on: its picture or, without one, its colour.
Panel {
    id: surface

    // A PackBackground.
    required property var background

    tint: background.color ?? Theme.panelTop

    WebPicture {
        objectName: downloaded ? "downloaded" : ""
        anchors.fill: parent
        anchors.margins: 1
        address: surface.background.address
        fallback: surface.background.picture
        cover: true
        radius: surface.radius
    }
}
