import QtQuick
import Velquarin

// What a card shows over its ground: the portrait in the frame of its rarity, the ratings, the name and the markers.
Item {
    id: face

    required property var card
    required property real sharpness

    // It is drawn on a grid of 100 x 140 of these.
    readonly property real unit: width / 100
    readonly property bool isSmall: width < 170

    component Art: Picture {
        anchors.fill: parent
        sharpness: face.sharpness
    }

    height: 140 * unit

    Picture {
        x: 21 * face.unit
        y: 15 * face.unit
        size: 78 * face.unit
        key: face.card?.icon ?? ""
        sharpness: face.sharpness

        // Only a card that plays for the user's club wears its kit over the portrait.
        Loader {
            anchors.fill: parent
            active: Boolean(face.card?.kit)
            sourceComponent: Picture {
                key: face.card.kit
                sharpness: face.sharpness
            }
        }
    }

    Art { key: face.card ? `cards/${face.card.rarity}-frame` : "" }

    // The glow of boosters and the stamina bar are made only for the cards that show them, which few do.
    Loader {
        anchors.fill: parent
        active: face.card?.boosterIcons.length > 0
        sourceComponent: Art { key: "cards/boosted" }
    }

    // Keeps a red overall readable on every ground.
    Rectangle {
        anchors.fill: overall
        anchors.topMargin: 4 * face.unit
        anchors.bottomMargin: -10 * face.unit
        visible: !Qt.colorEqual(overall.color, Theme.white)
        radius: 5 * face.unit
        color: Qt.alpha(Theme.night, 0.88)
    }

    Label {
        id: overall
        x: 5.5 * face.unit
        y: 11 * face.unit
        width: 33 * face.unit
        height: 36 * face.unit
        text: face.card?.playerOverall ?? ""
        color: face.card?.overallColor ?? Theme.white
        size: (text.length > 2 ? 22 : 26) * face.unit
        bold: true
        fit: true
        align: Label.Center
    }

    Label {
        anchors.horizontalCenter: overall.horizontalCenter
        y: 38 * face.unit
        text: face.card?.playerPosition ?? ""
        size: 15 * face.unit
        bold: true
        latin: true
    }

    Picture {
        anchors.horizontalCenter: overall.horizontalCenter
        y: 59 * face.unit
        width: 19 * face.unit
        height: 22.8 * face.unit
        key: face.card?.originalTeam ?? ""
        sharpness: face.sharpness
    }

    Label {
        readonly property string name: face.card?.playerName ?? ""

        x: 7 * face.unit
        y: 94 * face.unit
        width: 86 * face.unit
        height: (stamina.active ? 22 : 27) * face.unit
        // A small card has room for the surname only.
        text: face.isSmall ? name.split(" ").pop() : name
        size: (face.isSmall ? 18 : 11) * face.unit
        bold: true
        fit: true
        align: Label.Center
    }

    Loader {
        id: stamina
        anchors.horizontalCenter: parent.horizontalCenter
        y: 117.5 * face.unit
        width: 48 * face.unit
        height: 5 * face.unit
        active: face.card?.hasStaminaController ?? false
        sourceComponent: PlayerCardStamina { card: face.card }
    }

    Loader {
        anchors.fill: parent
        active: face.card !== null && (face.card.injury + face.card.redCard + face.card.yellowCard > 0
                                       || face.card.boosterIcons.length > 0 || face.card.purchasedPanel)
        sourceComponent: PlayerCardMarkers {
            card: face.card
            unit: face.unit
        }
    }
}
