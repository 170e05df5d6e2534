import QtQuick
import Velquarin

// Picks a value from 0 (at the right) to 1. It shows `value`, and leaves changing it to whoever hears `moved`.
MouseArea {
    id: slider

    property real value: 0

    signal moved(real value)

    function follow(x) {
        moved(Math.max(0, Math.min(1, 1 - (x - track.x) / track.width)));
    }

    implicitWidth: 320
    implicitHeight: Theme.touch
    preventStealing: true
    Accessible.role: Accessible.Slider
    onPressed: mouse => follow(mouse.x)
    onPositionChanged: mouse => follow(mouse.x)

    ProgressBar {
        id: track

        anchors.centerIn: parent
        width: parent.width - knob.width
        value: slider.value
    }
    Rectangle {
        id: knob

        anchors.verticalCenter: parent.verticalCenter
        x: (1 - slider.value) * track.width
        width: 36
        height: 36
        radius: 18
        color: Theme.white
        border.color: Theme.lime
        border.width: 3
    }
}
