import QtQuick
import QtQuick.Layouts
import Velquarin

// The details screen's card with its nation and rarity; for the user's own player also his record, refill and sale.
Panel {
    id: summary

    readonly property var details: Scene.PlayerDetailsManager
    readonly property var refill: Scene.RevivePlayerStaminaController

    border.color: Qt.alpha(details.cardTypeColor, 0.6)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.space
        spacing: Theme.gap

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture {
                anchors.centerIn: parent
                size: summary.width
                key: "art/glow"
                tint: summary.details.cardTypeColor
                opacity: 0.6
            }

            PlayerCardController {
                anchors.centerIn: parent
                width: summary.details.isPlayer ? 208 : 264
                card: summary.details.currentPlayerCard
                opensDetails: false
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12

            Picture {
                Layout.preferredWidth: 48
                Layout.preferredHeight: 36
                key: summary.details.nationalityFlag
                cover: true
                radius: 6
            }

            Chip {
                text: summary.details.cardType
                tint: Qt.tint(summary.details.cardTypeColor, Qt.alpha(Theme.white, 0.3))
            }
        }

        RowLayout {
            objectName: "record"
            visible: summary.details.isPlayer
            spacing: Theme.gap

            StatFigure { Layout.fillWidth: true; caption: "بازی"; text: summary.details.totalMatch }
            StatFigure { Layout.fillWidth: true; caption: "گل"; text: summary.details.totalgoal }
            StatFigure { Layout.fillWidth: true; caption: "پاس گل"; text: summary.details.totalAssist }
        }

        Button {
            objectName: "refill"
            Layout.fillWidth: true
            visible: summary.refill.increaceStaminaButton
            kind: Button.Gold
            text: "بازیابی انرژی"
            size: 22
            priceType: "Coin"
            price: summary.refill.priceTxt
            onTapped: summary.refill.IncreaceStamina()
        }

        Button {
            objectName: "sell"
            Layout.fillWidth: true
            visible: summary.details.isPlayer
            text: "فروش بازیکن"
            glyph: "swap"
            size: 22
            onTapped: summary.details.TryToSellPlayer()
        }
    }
}
