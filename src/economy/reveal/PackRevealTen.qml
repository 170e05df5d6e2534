import QtQuick
import Velquarin

// Ten new players: the foil bursts, and their cards fly out face down for the user to turn. A rare one glows.
Modal {
    id: scene

    readonly property var reveal: Scene.PackOpenManager10X
    readonly property bool isDealt: reveal.isDealt
    readonly property int columns: 5
    property int turned: 0

    objectName: "reveal-ten"
    onDismissed: reveal.Close()
    onIsDealtChanged: flash.flash(1)

    RevealLights {
        anchors.fill: parent
        tint: scene.isDealt ? Theme.sky : Theme.gold
    }

    RevealWrapper {
        anchors.centerIn: parent
        key: scene.reveal.wrapper
        burst: scene.isDealt
    }

    // Every card's light lies beneath all the cards.
    Item { id: lights }

    Repeater {
        model: scene.reveal.cards

        TapArea {
            id: slot

            required property var modelData
            required property int index
            readonly property bool covered: modelData.maskObject
            // From the pack, at 0, to its place on the table.
            property real flown: scene.isDealt ? 1 : 0

            objectName: "slot-" + index
            x: (scene.width - width) / 2 + flown * 226 * (2 - index % scene.columns)
            y: (scene.height - height) / 2 + flown * (index < scene.columns ? -186 : 102)
            width: 192
            height: face.height
            visible: scene.isDealt
            rotation: 90 * (1 - flown)
            onTapped: scene.reveal.Uncover(index)
            onCoveredChanged: {
                if (!covered) {
                    ++scene.turned;
                    confetti.launch();
                }
            }

            Behavior on flown {
                NumberAnimation { duration: 450 + 70 * slot.index; easing.type: Easing.OutCubic }
            }

            RevealRays {
                parent: lights
                x: slot.x + (slot.width - width) / 2
                y: slot.y + (slot.height - height) / 2
                width: slot.modelData.isRare ? 480 : 400
                visible: scene.isDealt && (slot.modelData.isRare || !slot.covered)
                tint: slot.modelData.typeColor
            }

            RevealCard {
                id: face

                width: slot.width
                card: slot.modelData.cardController
                covered: slot.covered
            }

            RevealConfetti {
                id: confetti

                anchors.centerIn: parent
                count: slot.modelData.isRare ? 36 : 10
                reach: slot.modelData.isRare ? 420 : 190
                tint: slot.modelData.typeColor
            }
        }
    }

    RevealFlash { id: flash }

    Label {
        anchors { left: parent.left; leftMargin: 2 * Theme.margin; verticalCenter: backButton.verticalCenter }
        visible: scene.isDealt && scene.turned < scene.reveal.cards.count
        text: "برای دیدن هر بازیکن روی کارتش بزن"
        color: Theme.quiet
    }

    Button {
        id: backButton

        objectName: "continue"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.margin }
        width: 320
        visible: scene.reveal.backButton
        kind: Button.Primary
        text: "ادامه"
        onTapped: scene.reveal.Close()
    }
}
