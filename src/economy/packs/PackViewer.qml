import QtQuick
import Velquarin

// Every player that a pack can give.
Sheet {
    objectName: "pack-viewer"
    title: Scene.PackViewer.title
    onDismissed: Scene.PackViewer.Close()
    tools: Chip { text: Scene.PackViewer.list.count + " بازیکن" }

    ScrollGrid {
        id: grid

        anchors.fill: parent
        minimumCellWidth: 170
        cellHeight: 232
        model: Scene.PackViewer.list
        delegate: Item {
            required property var modelData

            width: grid.cellWidth
            height: grid.cellHeight

            PlayerCardController {
                anchors.centerIn: parent
                width: 154
                card: parent.modelData
                isPlayer: false
            }
        }
    }
}
