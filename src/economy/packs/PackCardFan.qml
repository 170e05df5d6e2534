import QtQuick
import Velquarin

// Up to three cards, the first in front and the others peeking out at its sides.
Item {
    id: fan

    required property var cards
    property real cardWidth: 112
    // How far the side cards lie from the middle, as a share of a card's width.
    property real spread: 0.55

    implicitWidth: cardWidth * (1 + 2 * spread)
    implicitHeight: cardWidth * 1.4

    Repeater {
        model: fan.cards.length

        // Only the faces, as these cards open nothing.
        PlayerCardController_Item {
            required property int index
            readonly property int side: [0, -1, 1][index]

            x: (fan.width - width) / 2 + side * fan.spread * width
            z: -index
            width: fan.cardWidth
            scale: side ? 0.84 : 1
            rotation: 9 * side
            transformOrigin: Item.Bottom
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            card: fan.cards[index]?.playerData ? fan.cards[index] : null
            sharpness: 1
        }
    }
}
