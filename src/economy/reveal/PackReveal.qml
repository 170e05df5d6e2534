import QtQuick
import Velquarin

// One new player: the foil bursts, his nation, position and club are shown in turn, and then his card.
Modal {
    id: scene

    readonly property var reveal: Scene.PackOpenManager
    readonly property int step: ["Wrapper", "Nation", "Position", "Club", "Card"].indexOf(reveal.stage)
    readonly property bool isCardShown: reveal.stage === "Card"
    // The light gives the rarity away only once the foil has burst.
    readonly property color light: step > 0 ? Qt.tint(reveal.typeColor, Qt.alpha(Theme.white, 0.25)) : Theme.gold

    // Slams into the middle at its own step, and then takes its place beside the card.
    component Clue: Item {
        id: clue

        required property int step
        required property string caption
        readonly property bool isNew: scene.step === step

        x: (isNew || !visible ? scene.width / 2 : scene.width / 2 - 380) - width / 2
        y: (isNew || !visible ? scene.height / 2 : scene.height / 2 + 190 * (step - 2) - 20) - height / 2
        width: 320
        height: 280
        visible: scene.step >= step
        scale: !visible ? 3 : isNew ? 1.15 : 0.45

        Behavior on x {
            enabled: clue.visible
            NumberAnimation { duration: Theme.fade; easing.type: Easing.OutCubic }
        }
        Behavior on y {
            enabled: clue.visible
            NumberAnimation { duration: Theme.fade; easing.type: Easing.OutCubic }
        }
        Behavior on scale {
            NumberAnimation { duration: Theme.fade; easing.type: Easing.OutCubic }
        }

        Label {
            anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
            text: clue.caption
            size: Theme.hero
            bold: true
        }
    }

    objectName: "reveal"
    onDismissed: reveal.backButton ? reveal.Close() : reveal.Skip()
    onStepChanged: flash.flash(step === 1 || reveal.stage === "Card" ? 1 : 0.35)
    onIsCardShownChanged: {
        if (isCardShown)
            confetti.launch();
    }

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

    RevealConfetti {
        id: confetti

        anchors.centerIn: parent
        count: scene.reveal.isRare ? 140 : 40
        tint: scene.light
    }

    Clue {
        step: 1
        caption: "ملیت"

        Picture {
            anchors.fill: parent
            key: scene.reveal.countryFlag
            radius: Theme.radius
        }
    }

    Clue {
        step: 2
        caption: "پست"

        Label {
            anchors.centerIn: parent
            text: scene.reveal.pos
            size: 200
            bold: true
            latin: true
        }
    }

    Clue {
        step: 3
        caption: "باشگاه"

        Picture {
            anchors.fill: parent
            key: scene.reveal.teamLogo
        }
    }

    RevealCard {
        objectName: "new-card"
        anchors { centerIn: parent; verticalCenterOffset: -Theme.margin }
        width: 360
        visible: scene.isCardShown
        covered: !scene.isCardShown
        card: scene.reveal.cardController
        scale: scene.isCardShown ? 1 : 0.3

        Behavior on scale {
            NumberAnimation { duration: 700; easing.type: Easing.OutBack }
        }
    }

    Rectangle {
        x: scene.width / 2 + 224
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -Theme.margin }
        width: 368
        height: caption.height + 2 * Theme.margin
        visible: scene.isCardShown
        radius: 28
        color: Qt.alpha(Theme.night, 0.82)
        border { color: scene.light; width: 2 }

        CanvasSmoothActivator {}

        Column {
            id: caption

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin

            Label {
                width: parent.width
                text: scene.reveal.type
                color: Qt.tint(scene.reveal.typeColor, Qt.alpha(Theme.white, 0.45))
                size: 64
                bold: true
                fit: true
                align: Label.Center
            }

            Label {
                width: parent.width
                text: scene.reveal.playerName
                size: 40
                bold: true
                fit: true
                align: Label.Center
            }

            Label {
                width: parent.width
                text: "به باشگاه تو پیوست!"
                size: Theme.strong
                color: Theme.quiet
                align: Label.Center
            }
        }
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
