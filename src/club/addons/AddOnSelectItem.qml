import QtQuick
import QtQuick.Layouts
import Velquarin

// One booster or skill of the choice list. A tap offers to buy it.
TapArea {
    id: row

    required property var modelData
    // The AddOnSelectManager that sells it.
    required property var select

    objectName: "choose-" + modelData.id
    height: 76
    pressedScale: 0.98
    Accessible.name: modelData.nameTxt
    onTapped: select.RequestSe(modelData.id)

    Well { anchors.fill: parent }
    RowLayout {
        anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
        spacing: 12

        Picture {
            key: row.modelData.icon
            size: 60
        }
        ColumnLayout {
            spacing: -2

            Label {
                Layout.fillWidth: true
                text: row.modelData.nameTxt
                size: 22
                color: Qt.lighter(row.modelData.color, 1.45)
                bold: true
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.modelData.targets.join("  ")
                size: Theme.small
                color: Theme.quiet
                latin: true
            }
        }
        Amount {
            type: row.select.token
            value: row.modelData.price
        }
        IconButton {
            objectName: "about-" + row.modelData.id
            glyph: "info"
            Accessible.name: "جزئیات"
            onTapped: row.select.ViewDetails(row.modelData.id)
        }
    }
}
