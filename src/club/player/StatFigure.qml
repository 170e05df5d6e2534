import QtQuick
import Velquarin

// A figure above what it counts.
Well {
    property alias text: figure.text
    property alias ink: figure.color
    property alias caption: captionLabel.text

    implicitWidth: 80
    implicitHeight: 72

    Column {
        anchors.centerIn: parent
        width: parent.width - Theme.gap
        spacing: -6

        Label {
            id: figure
            width: parent.width
            size: 26
            bold: true
            fit: true
            align: Label.Center
        }

        Label {
            id: captionLabel
            width: parent.width
            color: Theme.quiet
            fit: true
            align: Label.Center
        }
    }
}
