import QtQuick
import QtQuick.Layouts
import Velquarin

// A player on offer. A tap on his card shows his details, and one anywhere else buys him.
TapArea {
    id: offer

    required property var modelData
    required property int index

    objectName: "transfer-" + index
    pressedScale: 0.98
    onTapped: Scene.TransferWindowsManager.Buy(index)

    Panel {
        anchors.fill: parent
        anchors.margins: Theme.gap
        highlighted: offer.modelData.purchasedPanel

        // A card is never mirrored, so this is the right-hand side.
        PlayerCardController {
            id: card

            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            width: 134
            card: offer.modelData.playerCards
            isPlayer: false
        }

        ColumnLayout {
            anchors { top: parent.top; bottom: parent.bottom; left: card.right; right: parent.right }
            anchors.margins: Theme.space
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: offer.modelData.playerName
                size: Theme.strong
                bold: true
                fit: true
            }

            Label {
                Layout.fillWidth: true
                text: offer.modelData.maxOverall
                color: Theme.quiet
                markup: true
            }

            Item { Layout.fillHeight: true }

            // Only one of the two shows, so only that one is made.
            Loader {
                Layout.fillWidth: true
                Layout.preferredHeight: offer.modelData.purchasedPanel ? 56 : -1
                sourceComponent: offer.modelData.purchasedPanel ? owned : buy
            }
        }
    }

    Component {
        id: buy

        Button {
            objectName: "buy"
            kind: Button.Gold
            priceType: "Coin"
            price: offer.modelData.price
            onTapped: offer.tapped()
        }
    }

    Component {
        id: owned

        Chip {
            objectName: "owned"
            glyph: "check"
            text: "خریداری شده"
            tint: Theme.lime
        }
    }
}
