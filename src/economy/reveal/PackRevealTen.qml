import QtQuick
import Velquarin

// Ten new players: the foil bursts, and their cards fly out face down for the user to turn. A rare one glows.
Modal {
    id: scene

    readonly property var reveal: Scene.PackOpenManager10X
    readonly property bool isDealt: reveal.isDealt
    readonly property int columns: 5

    objectName: "reveal-ten"
    onDismissed: reveal.Close()
    onIsDealtChanged: flash.flash(1)

    RevealLights {
        anchors.fill: parent
        tint: scene.isDealt ? Theme.sky : Theme.white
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

        Pack10XItemShowContent {
            // From the pack, at 0, to its place on the table.
            property real flown: scene.isDealt ? 1 : 0

            x: (scene.width - width) / 2 + flown * 226 * (2 - index % scene.columns)
            y: (scene.height - height) / 2 + flown * (index < scene.columns ? -186 : 102)
            visible: scene.isDealt
            rotation: 90 * (1 - flown)
            table: lights
            onTapped: scene.reveal.Uncover(index)

            Behavior on flown {
                NumberAnimation { duration: 450 + 70 * index; easing.type: Easing.OutCubic }
            }
        }
    }

    RevealFlash { id: flash }

    Label {
        anchors { left: parent.left; leftMargin: 2 * Theme.margin; verticalCenter: buttons.verticalCenter }
        visible: scene.isDealt
        text: scene.reveal.isAllTurned ? "برای جزئیات روی کارت بزن" : "برای دیدن هر بازیکن روی کارتش بزن"
        color: Theme.quiet
    }

    Item {
        id: buttons

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.margin }
        width: 320
        height: Theme.touch

        Button {
            objectName: "turn-all"
            anchors.fill: parent
            visible: scene.isDealt && !scene.reveal.isAllTurned
            kind: Button.Primary
            text: "همه را برگردان"
            onTapped: scene.reveal.UncoverAll()
        }

        // It stands aside while there are cards to turn, so that nobody leaves without seeing them by mistake.
        Button {
            objectName: "continue"
            x: scene.reveal.isAllTurned ? 0 : -width - Theme.space
            width: scene.reveal.isAllTurned ? parent.width : 160
            visible: scene.reveal.backButton
            kind: scene.reveal.isAllTurned ? Button.Primary : Button.Secondary
            text: "ادامه"
            onTapped: scene.reveal.Close()
        }
    }
}
