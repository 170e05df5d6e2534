import QtQuick
import QtQuick.Layouts
import Velquarin

// One booster or skill slot of a card.
TapArea {
    id: row

    required property var modelData

    objectName: "slot-" + modelData.slotId
    height: modelData.note === "" ? 80 : 96
    pressedScale: 0.98
    Accessible.name: modelData.addOn.nameTxt

    Well { anchors.fill: parent }
    RowLayout {
        anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
        spacing: 12

        Picture {
            key: row.modelData.addOn.icon
            size: Theme.touch
        }
        ColumnLayout {
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: row.modelData.addOn.nameTxt
                size: Theme.strong
                color: Qt.lighter(row.modelData.addOn.color, 1.45)
                bold: true
                fit: true
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.modelData.note
                color: Theme.quiet
                markup: true
            }
        }
        Chip {
            visible: row.modelData.isStatic
            text: "ذاتی"
            glyph: "lock"
        }
        Glyph {
            name: "chevron-left"
            color: Theme.lime
        }
    }
}
