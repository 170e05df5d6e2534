import QtQuick
import Velquarin

// One card of ten. While it is covered, a rare one throbs in its rarity's colour.
TapArea {
    id: slot

    required property var modelData
    required property int index
    // Where its light falls, beneath all the cards.
    required property Item table
    readonly property bool covered: modelData.maskObject
    readonly property color light: modelData.light

    objectName: "slot-" + index
    z: modelData.isBest ? 1 : 0
    width: 192
    height: face.height

    Loader {
        parent: slot.table
        x: slot.x + (slot.width - width) / 2
        y: slot.y + (slot.height - height) / 2
        active: slot.modelData.isBest
        sourceComponent: RevealRays {
            width: 800
            tint: slot.light
        }
    }

    // The card's own shape, a little larger, makes a shining rim.
    Picture {
        id: rim

        anchors.fill: parent
        visible: slot.modelData.isRare && face.turn === 0
        key: "reveal/card-back"
        tint: slot.light
        scale: 1.1

        SequentialAnimation on opacity {
            running: rim.visible
            loops: Animation.Infinite

            NumberAnimation { to: 0.6; duration: 500; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutSine }
        }
    }

    RevealCard {
        id: face

        width: slot.width
        card: slot.modelData.cardController
        covered: slot.covered
        scale: slot.modelData.isBest ? 1.14 : 1

        Behavior on scale {
            NumberAnimation { duration: 700; easing.type: Easing.OutBack }
        }
    }

    Chip {
        objectName: "best"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -Theme.gap }
        visible: slot.modelData.isBest
        glyph: "star"
        text: "ستاره بسته"
        tint: Theme.gold
        filled: true
    }

    // Beneath all the cards too, so that no scrap lies over a card's figures.
    Loader {
        parent: slot.table
        x: slot.x + slot.width / 2
        y: slot.y + slot.height / 2
        active: !slot.covered
        sourceComponent: Confetti {
            count: slot.modelData.isRare ? 18 : 8
            reach: slot.modelData.isRare ? 420 : 190
            colors: [slot.light, Theme.gold, Theme.white]
        }
    }
}
