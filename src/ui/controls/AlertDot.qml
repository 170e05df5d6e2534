import QtQuick
import Velquarin

// The mark in its parent's corner that says there is something to collect.
Rectangle {
    property bool active: false

    objectName: "alert"
    anchors.top: parent.top
    anchors.right: parent.right
    anchors.margins: -2
    width: 18
    height: 18
    radius: 9
    visible: active
    color: Theme.danger
    border.color: Theme.night
    border.width: 2
}
