import QtQuick
import Velquarin

// One new player: the foil bursts, his nation, position and club are shown in turn, and then his card.
Modal {
    id: scene

    readonly property var reveal: Scene.PackOpenManager
    readonly property int step: ["Wrapper", "Burst", "Nation", "Position", "Club", "Card"].indexOf(reveal.stage)
    // How many of the three clues have been given; 4 once the card has followed them.
    readonly property int clues: step - 1
    readonly property bool isCardShown: reveal.stage === "Card"
    readonly property color light: reveal.light

    objectName: "reveal"
    onDismissed: reveal.backButton ? reveal.Close() : reveal.Skip()
    onStepChanged: flash.flash(reveal.stage === "Card" ? 1 : reveal.stage === "Burst" ? 0.6 : 0.25)

    RevealLights {
        anchors.fill: parent
        tint: scene.light
    }

    RevealRays {
        anchors.centerIn: parent
        visible: scene.step > 0
        tint: scene.light
        scale: scene.isCardShown ? 1.25 : 0.7

        Behavior on scale {
            NumberAnimation { duration: 700; easing.type: Easing.OutBack }
        }
    }

    RevealWrapper {
        anchors.centerIn: parent
        key: scene.reveal.wrapper
        burst: scene.step > 0
    }

    Loader {
        anchors.centerIn: parent
        active: scene.isCardShown
        sourceComponent: Confetti {
            count: scene.reveal.isRare ? 140 : 40
            reach: 640
            colors: [scene.light, Theme.gold, Theme.white]
        }
    }

    RevealClue {
        place: 1
        given: scene.clues
        caption: scene.reveal.nationName || "ملیت"

        Picture {
            anchors.fill: parent
            key: scene.reveal.countryFlag
            radius: Theme.radius
        }
    }

    RevealClue {
        place: 2
        given: scene.clues
        caption: scene.reveal.roleName

        Rectangle {
            anchors { fill: parent; topMargin: Theme.margin; bottomMargin: Theme.margin }
            radius: 2 * Theme.radius
            color: Qt.alpha(Theme.night, 0.82)
            border { color: scene.light; width: 5 }
        }

        Label {
            anchors { centerIn: parent; verticalCenterOffset: Theme.space }
            text: scene.reveal.pos
            size: 150
            bold: true
            latin: true
        }
    }

    RevealClue {
        place: 3
        given: scene.clues
        caption: scene.reveal.teamName || "باشگاه"

        Picture {
            anchors.fill: parent
            key: scene.reveal.teamLogo
        }
    }

    RevealCard {
        // His overall counts up as the card lands.
        property int overall: scene.isCardShown ? scene.reveal.cardController.playerOverall : 40

        objectName: "new-card"
        anchors { centerIn: parent; verticalCenterOffset: -Theme.margin }
        width: 360
        visible: scene.isCardShown
        covered: !scene.isCardShown
        card: Object.assign({}, scene.reveal.cardController, { playerOverall: overall })
        scale: scene.isCardShown ? 1 : 0.3

        Behavior on overall {
            NumberAnimation { duration: 1000; easing.type: Easing.OutQuad }
        }
        Behavior on scale {
            NumberAnimation { duration: 700; easing.type: Easing.OutBack }
        }
    }

    RevealCaption {
        x: scene.width / 2 + 224
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -Theme.margin }
        visible: scene.isCardShown
        border.color: scene.light
    }

    RevealFlash { id: flash }

    Button {
        objectName: "skip"
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        visible: scene.reveal.skipButton
        glyph: "skip"
        text: "رد کردن"
        onTapped: scene.reveal.Skip()
    }

    Button {
        objectName: "continue"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.margin }
        width: 320
        visible: scene.reveal.backButton
        kind: Button.Primary
        text: "ادامه"
        onTapped: scene.reveal.Close()
    }
}
