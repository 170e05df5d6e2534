import QtQuick
import Velquarin

// A round button that holds one glyph.
TapArea {
    id: button

    property alias glyph: symbol.name
    property alias color: symbol.color
    property bool alert: false
    // Ringed while the screen that it opens is showing.
    property bool selected: false

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    pressedScale: 0.9
    opacity: usable ? 1 : 0.45

    Panel {
        anchors.fill: parent
        anchors.margins: 6
        radius: height / 2
        highlighted: button.selected

        Glyph {
            id: symbol

            anchors.centerIn: parent
            size: Math.round(parent.height * 0.54)
        }
        AlertDot { active: button.alert }
    }
}
