import QtQuick
import Velquarin

// The three slots of a FusePicker, each of which opens its picker.
Row {
    id: row

    required property var picker
    property real cardWidth: 176
    // What the picker says when it has no card to offer.
    property string emptyHint

    spacing: Theme.space

    Repeater {
        model: row.picker.fuseSlots

        TapArea {
            id: slot

            required property var modelData

            objectName: modelData.fusSlot
            width: card.width
            height: card.height
            Accessible.name: "انتخاب بازیکن"
            onTapped: row.picker.SetSlotType(modelData.fusSlot)

            PlayerCardController {
                id: card

                width: row.cardWidth
                card: slot.modelData.cardController
                opensDetails: false
            }
            Rectangle {
                anchors.centerIn: parent
                visible: !slot.modelData.hasPlayer
                width: Theme.touch
                height: Theme.touch
                radius: width / 2
                color: Theme.lime

                Glyph {
                    anchors.centerIn: parent
                    name: "plus"
                    size: 40
                    color: Theme.ink
                }
            }
        }
    }
    Loader {
        active: row.picker.panel
        visible: false
        sourceComponent: FusePickerSheet {
            picker: row.picker
            emptyHint: row.emptyHint
        }
    }
}
