import QtQuick
import QtQuick.Layouts
import Velquarin

// A titled panel in the middle of the window. Its children are laid out in a column.
Modal {
    id: dialog

    property alias title: heading.text
    property bool closable: true
    property real panelWidth: 640
    // As tall as its content unless this is set.
    property real panelHeight: column.implicitHeight + 2 * Theme.margin
    default property alias content: column.data

    Panel {
        anchors.centerIn: parent
        width: dialog.panelWidth
        height: dialog.panelHeight
        radius: 28
        border.color: Theme.edgeBright

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.space

            Label {
                id: heading

                Layout.fillWidth: true
                Layout.leftMargin: Theme.touch
                Layout.rightMargin: Theme.touch
                size: Theme.title
                bold: true
                fit: true
                align: Label.Center
            }
        }
        IconButton {
            objectName: "close"
            anchors { top: parent.top; right: parent.right; margins: 12 }
            visible: dialog.closable
            glyph: "close"
            Accessible.name: "بستن"
            onTapped: dialog.dismissed()
        }
    }
}
