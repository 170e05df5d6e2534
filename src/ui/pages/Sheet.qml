import QtQuick
import Velquarin

// A page that opens over the whole window. Its back arrow raises `dismissed`.
Modal {
    property alias title: page.title
    property alias tools: page.tools
    default property alias content: page.content

    scrim: "transparent"

    Backdrop {
        anchors.fill: parent
        quiet: true
    }
    Page {
        id: page

        anchors.fill: parent
        anchors.topMargin: Theme.gap
    }
}
