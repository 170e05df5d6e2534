import QtQuick
import Velquarin

// One pip for each point of energy that the user can hold, lit while it is held.
Row {
    id: pips

    readonly property var counter: Scene.EnergyManager
    property real pipHeight: 22

    spacing: Math.round(pipHeight / 7)

    Repeater {
        model: pips.counter.energyMax

        Rectangle {
            required property int index

            width: Math.round(pips.pipHeight * 0.45)
            height: pips.pipHeight
            radius: width / 3
            color: index >= pips.counter.energy ? Qt.alpha(Theme.white, 0.12)
                 : pips.counter.isLow ? Theme.danger : Theme.gold
        }
    }
}
