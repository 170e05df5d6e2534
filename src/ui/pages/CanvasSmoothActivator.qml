import QtQuick
import Velquarin

// Fades its parent in each time that it appears.
Item {
    id: activator

    function fadeIn() {
        if (visible)
            fade.restart();
    }

    onVisibleChanged: fadeIn()
    Component.onCompleted: fadeIn()

    NumberAnimation {
        id: fade

        target: activator.parent
        property: "opacity"
        from: 0
        to: 1
        duration: Theme.fade
    }
}
