import QtQuick
import Velquarin

// A list that scrolls, down or (with `orientation`) from right to left. Delegates take
// `required property var modelData`.
ListView {
    id: list

    // The item that is in the middle when the list first appears.
    property int openingIndex: 0

    spacing: Theme.gap
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: -1

    ScrollThumb { view: list }
    SidewaysWheel { view: list }

    // After the layout has given the list its size.
    Timer {
        interval: 1
        running: true
        onTriggered: {
            if (list.openingIndex > 0)
                list.positionViewAtIndex(Math.min(list.openingIndex, list.count - 1), ListView.Center);
        }
    }
}
