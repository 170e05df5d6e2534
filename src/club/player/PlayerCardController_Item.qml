import QtQuick
import Velquarin

// What a card shows: its face, drawn in one picture, and over it the stamina bar and the markers of the few cards that
// have them. Without a card, the vacant place. Nothing of it shows until its face has been drawn, and a face that
// changes stays as it was until the new one is there.
Item {
    id: face

    required property var card
    required property real sharpness

    // It is drawn on a grid of 100 x 140 of these.
    readonly property real unit: width / 100
    readonly property bool isSmall: width < 170
    // A small card has room for the surname only.
    readonly property string name: card ? (isSmall ? card.playerName.split(" ").pop() : card.playerName) : ""

    height: 140 * unit

    LastingPicture {
        id: picture

        // What the face reads, for those who cannot see it.
        readonly property string text: face.card ? `${face.card.playerOverall} ${face.card.playerPosition} ${face.name}`
                                                 : ""

        anchors.fill: parent
        sharpness: face.sharpness
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        wantedKey: {
            const card = face.card;
            if (!card)
                return "cards/vacant";
            // In the order in which CardFace reads them.
            const fields = [card.rarity, card.icon, card.kit, card.boosterIcons.length > 0 ? 1 : 0, card.playerOverall,
                            card.overallColor, card.playerPosition, card.originalTeam, face.name, face.isSmall ? 1 : 0,
                            card.hasStaminaController ? 1 : 0, Theme.text, Qt.alpha(Theme.night, 0.88)];
            return "card/" + fields.map(field => encodeURIComponent(field)).join("/");
        }
    }

    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 117.5 * face.unit
        width: 48 * face.unit
        height: 5 * face.unit
        visible: picture.ready
        active: face.card?.hasStaminaController ?? false
        sourceComponent: PlayerCardStamina { card: face.card }
    }

    Loader {
        anchors.fill: parent
        visible: picture.ready
        active: face.card !== null && (face.card.injury + face.card.redCard + face.card.yellowCard > 0
                                       || face.card.boosterIcons.length > 0 || face.card.purchasedPanel)
        sourceComponent: PlayerCardMarkers {
            card: face.card
            unit: face.unit
        }
    }
}
