import QtQuick
import QtQuick.Layouts
import Velquarin

// A step of the set-up: a title and a line of help, above its children.
ColumnLayout {
    property alias title: heading.text
    property alias hint: detail.text

    spacing: Theme.space

    Label {
        id: heading

        Layout.fillWidth: true
        size: 36
        bold: true
        align: Label.Center
    }
    Label {
        id: detail

        Layout.fillWidth: true
        Layout.topMargin: -Theme.space
        color: Theme.quiet
        align: Label.Center
    }
}
