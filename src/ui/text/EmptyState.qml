import QtQuick
import Velquarin

// Says why there is nothing here. Its children, such as a button, follow the text.
Column {
    property alias glyph: symbol.name
    property alias text: headline.text
    property alias hint: detail.text

    width: 520
    spacing: Theme.space

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 112
        height: 112
        radius: 56
        color: Theme.panelTop
        border.color: Theme.edgeBright

        Glyph {
            id: symbol

            anchors.centerIn: parent
            name: "info"
            size: 56
            color: Theme.quiet
        }
    }
    Label {
        id: headline

        width: parent.width
        size: Theme.strong
        bold: true
        align: Label.Center
        wrap: true
    }
    Label {
        id: detail

        width: parent.width
        visible: text !== ""
        color: Theme.quiet
        align: Label.Center
        wrap: true
    }
}
