import QtQuick
import Velquarin

// Whitens the screen for a moment.
Rectangle {
    id: sheet

    function flash(strength) {
        fade.from = strength;
        fade.restart();
    }

    anchors.fill: parent
    visible: opacity > 0
    opacity: 0
    color: Theme.white

    NumberAnimation {
        id: fade

        target: sheet
        property: "opacity"
        to: 0
        duration: 450
        easing.type: Easing.OutQuad
    }
}
