import QtQuick
import Velquarin

// A few large words that pop up in the middle of the screen.
Panel {
    property alias text: label.text
    property alias glyph: symbol.name

    width: content.width + 120
    height: 112
    radius: height / 2
    border.color: Theme.gold
    border.width: 2
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    NumberAnimation on scale { from: 0.4; to: 1; duration: Theme.fade; easing.type: Easing.OutBack }
    Row {
        id: content

        anchors.centerIn: parent
        spacing: Theme.space

        Glyph {
            id: symbol

            anchors.verticalCenter: parent.verticalCenter
            size: 60
            color: Theme.gold
        }
        Label {
            id: label

            size: Theme.hero
            bold: true
        }
    }
}
