import QtQuick
import Velquarin

// The chance of each rarity that a pack can give.
Well {
    id: well

    required property var rarities

    implicitHeight: 72

    Row {
        anchors.centerIn: parent

        Repeater {
            model: well.rarities.length

            Column {
                required property int index
                readonly property var rarity: well.rarities[index]

                width: (well.width - Theme.gap) / well.rarities.length

                Label {
                    width: parent.width
                    text: parent.rarity?.name ?? ""
                    color: Qt.tint(parent.rarity?.color ?? Theme.white, Qt.alpha(Theme.white, 0.35))
                    bold: true
                    fit: true
                    align: Label.Center
                }

                Label {
                    width: parent.width
                    text: parent.rarity?.percent + "<color=grey> درصد"
                    markup: true
                    fit: true
                    align: Label.Center
                }
            }
        }
    }
}
