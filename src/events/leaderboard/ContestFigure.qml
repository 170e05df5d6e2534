import QtQuick
import QtQuick.Layouts
import Velquarin

// A figure above what it counts. Those of one layout share its width equally.
Well {
    property alias title: caption.text
    property alias value: figure.text
    property alias accent: figure.color
    property alias size: figure.size

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: lines.implicitHeight + Theme.gap

    Column {
        id: lines

        anchors.centerIn: parent
        width: parent.width - Theme.gap
        spacing: -6

        Label {
            id: figure

            width: parent.width
            size: Theme.strong
            bold: true
            fit: true
            align: Label.Center
        }
        Label {
            id: caption

            width: parent.width
            color: Theme.quiet
            fit: true
            align: Label.Center
        }
    }
}
