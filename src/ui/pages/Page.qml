import QtQuick
import Velquarin

// The frame of a screen: a back arrow, a title and optional `tools` (tabs, counters) above its children.
Item {
    id: page

    property alias title: heading.text
    property alias tools: toolRow.data
    default property alias content: body.data

    Item {
        id: titleRow

        anchors { top: parent.top; left: parent.left; right: parent.right }
        anchors { topMargin: Theme.gap; leftMargin: Theme.space; rightMargin: Theme.margin }
        // What pops out of the tools lies over the body.
        z: 1
        height: Theme.touch

        IconButton {
            id: backButton

            objectName: "back"
            anchors.left: parent.left
            glyph: "chevron-right"
            Accessible.name: "بازگشت"
            onTapped: Routes.goBack()
        }
        Label {
            id: heading

            anchors { left: backButton.right; right: toolRow.left; margins: Theme.gap }
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.title
            bold: true
            fit: true
        }
        Row {
            id: toolRow

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
        }
    }
    Item {
        id: body

        anchors { top: titleRow.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        anchors { margins: Theme.margin; topMargin: Theme.gap }
    }
}
