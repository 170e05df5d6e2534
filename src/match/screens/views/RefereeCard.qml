import QtQuick
import Velquarin

// A yellow or a red card, held at a slant.
Rectangle {
    property bool isRed: false

    width: height * 0.72
    radius: height / 8
    rotation: 10
    antialiasing: true
    color: isRed ? Theme.danger : Theme.gold
    border.color: Qt.darker(color, 1.8)
}
