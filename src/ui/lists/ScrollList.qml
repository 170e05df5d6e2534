import QtQuick
import Velquarin

// A list that scrolls, down or (with `orientation`) from right to left. Delegates take
// `required property var modelData`.
ListView {
    id: list

    spacing: Theme.gap
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: -1

    ScrollThumb { view: list }
}
