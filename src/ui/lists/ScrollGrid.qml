import QtQuick
import Velquarin

// A grid that scrolls down, with as many equal columns as are at least `minimumCellWidth` wide.
GridView {
    id: grid

    property real minimumCellWidth: 200

    cellWidth: Math.max(1, Math.floor(width / Math.max(1, Math.floor(width / minimumCellWidth))))
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: -1

    ScrollThumb { view: grid }
}
