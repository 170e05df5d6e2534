import QtQuick
import Velquarin

// A glyph on a coloured disc, which heads a row or a card.
Panel {
    property alias name: symbol.name
    property real size: Theme.touch

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    tint: Theme.blue
    border.color: Qt.lighter(tint, 1.3)

    Glyph {
        id: symbol

        anchors.centerIn: parent
        size: Math.round(parent.size * 0.54)
    }
}
