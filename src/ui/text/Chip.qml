import QtQuick
import Velquarin

// A small pill for a state, a tag or a countdown.
Rectangle {
    id: chip

    property alias text: label.text
    property alias size: label.size
    property alias ltr: label.ltr
    property string glyph
    property color tint: Theme.quiet
    property bool filled: false

    implicitWidth: row.implicitWidth + Theme.margin
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: filled ? tint : Qt.alpha(Theme.night, 0.7)
    border.color: Qt.alpha(tint, 0.5)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        // Made only for a chip that has a glyph, as most have none.
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: chip.glyph !== ""
            sourceComponent: Glyph {
                name: chip.glyph
                size: label.size
                color: label.color
            }
        }
        Label {
            id: label

            color: chip.filled ? Theme.ink : chip.tint
            bold: true
        }
    }
}
