import QtQuick
import Velquarin

// The cards that may go into the open slot of a FusePicker.
Sheet {
    id: sheet

    required property var picker
    property alias emptyHint: noPlayerFound.hint

    objectName: "picker"
    title: "انتخاب بازیکن"
    onDismissed: picker.OnDeactivePanel()

    ScrollGrid {
        id: grid

        anchors.fill: parent
        minimumCellWidth: 152
        cellHeight: 224
        model: sheet.picker.players

        delegate: TapArea {
            id: cell

            required property var modelData

            objectName: "pick-" + modelData.card.uid
            width: grid.cellWidth
            height: grid.cellHeight
            Accessible.name: modelData.card.playerName
            onTapped: sheet.picker.OnSelectPlayer(modelData.card.uid)

            Panel {
                anchors.fill: parent
                visible: cell.modelData.selectedPanel
                highlighted: true
            }
            PlayerCardController {
                anchors.centerIn: parent
                width: 136
                card: cell.modelData.card
                opensDetails: false
            }
            Chip {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 6 }
                visible: cell.modelData.selectedPanel || cell.modelData.isStarter
                text: cell.modelData.selectedPanel ? "برداشتن" : "در ترکیب"
                size: Theme.small
                tint: cell.modelData.selectedPanel ? Theme.lime : Theme.gold
                filled: true
            }
        }
    }
    EmptyState {
        id: noPlayerFound

        anchors.centerIn: parent
        visible: grid.count === 0
        glyph: "search"
        text: "بازیکن مناسبی پیدا نشد"
    }
}
