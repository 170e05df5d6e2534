import QtQuick
import QtQuick.Layouts
import Velquarin

// One pack on offer. A tap outside its buttons lists its players.
TapArea {
    id: card

    required property var modelData
    required property int index
    readonly property var pack: modelData

    // Keeps a coloured text readable on any background.
    component Plate: Rectangle {
        default property alias content: row.data

        width: row.width + 2 * Theme.space
        height: 34
        radius: height / 2
        color: Qt.alpha(Theme.night, 0.88)

        Row {
            id: row

            anchors.centerIn: parent
            spacing: Theme.gap
        }
    }

    objectName: "pack-" + pack.id
    width: 400
    pressedScale: 0.99
    onTapped: Scene.PackManager.ViewPack(index)

    PackSurface {
        anchors.fill: parent
        background: card.pack.background
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: Theme.gap

        Column {
            Layout.fillWidth: true

            Label {
                width: parent.width
                text: card.pack.cardName
                size: Theme.title
                bold: true
                fit: true
                align: Label.Center
            }

            Plate {
                anchors.horizontalCenter: parent.horizontalCenter

                Label {
                    text: card.pack.cardType
                    bold: true
                    markup: true
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            PackCardFan {
                id: fan

                anchors { right: parent.right; rightMargin: Theme.gap; top: parent.top; topMargin: Theme.gap }
                cards: card.pack.players
                spread: 0.48
            }

            Picture {
                anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
                width: 150
                height: 210
                rotation: 5
                key: card.pack.wrapper
            }

            Plate {
                anchors { horizontalCenter: fan.horizontalCenter; bottom: parent.bottom }

                Glyph {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "search"
                    size: Theme.body
                }

                Label {
                    objectName: "total-players"
                    // "9 / 12" runs left to right.
                    text: card.pack.totalPlayer.includes(" / ") ? `\u2066${card.pack.totalPlayer}\u2069`
                                                                : card.pack.totalPlayer
                    markup: true
                }
            }

            // Few packs limit their purchases.
            Loader {
                anchors { left: parent.left; leftMargin: Theme.margin; bottom: parent.bottom }
                active: card.pack.maxPurchaseNoticTxt !== ""
                sourceComponent: Chip {
                    objectName: "limit"
                    text: card.pack.maxPurchaseNoticTxt
                    tint: Theme.gold
                    filled: true
                }
            }
        }

        PackRarities {
            Layout.fillWidth: true
            rarities: card.pack.rarities
        }

        Label {
            Layout.fillWidth: true
            text: card.pack.timer
            color: card.pack.isUpcoming ? Theme.gold : Theme.quiet
            fit: true
            align: Label.Center
        }

        PackButtons {
            Layout.fillWidth: true
            Layout.fillHeight: false
            pack: card.pack
            index: card.index
        }
    }
}
