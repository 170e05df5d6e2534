import QtQuick
import Velquarin

// A footballer's card, at any size: give it a `card` and a width. A tap opens its details.
Item {
    id: root

    // A PlayerCardController of a view state. Without one, or with one bound to nobody, the place shows as vacant.
    property var card: null
    // Clear it on the cards of another club.
    property bool isPlayer: true
    // Clear it where a tap means something else, or nothing.
    property bool opensDetails: true
    // Raise it for a card that is shown scaled up.
    property real sharpness: 1

    readonly property bool bound: Boolean(card?.playerData)
    // The card is drawn on a grid of 100 x 140 of these.
    readonly property real unit: width / 100
    readonly property bool isSmall: width < 170

    function openDetails() {
        Scene.PlayerCardOpenDetails.OnPointerClick(card?.playerData ?? "", isPlayer);
    }

    component Art: Picture {
        width: root.width
        height: 140 * root.unit
        sharpness: root.sharpness
    }

    objectName: bound ? "card-" + card.uid : "card"
    width: 120
    height: 140 * unit
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Art { key: "cards/" + (root.bound ? root.card.rarity : "vacant") }

    Item {
        anchors.fill: parent
        visible: root.bound

        Picture {
            x: 21 * root.unit
            y: 15 * root.unit
            size: 78 * root.unit
            key: root.card?.icon ?? ""
            sharpness: root.sharpness
        }

        Art { key: root.bound ? `cards/${root.card.rarity}-frame` : "" }

        Art { key: root.card?.boosterIcons.length > 0 ? "cards/boosted" : "" }

        // Keeps a red overall readable on every ground.
        Rectangle {
            anchors.fill: overall
            anchors.topMargin: 4 * root.unit
            anchors.bottomMargin: -8 * root.unit
            visible: !Qt.colorEqual(overall.color, Theme.white)
            radius: 5 * root.unit
            color: Qt.alpha(Theme.night, 0.88)
        }

        Label {
            id: overall
            x: 6 * root.unit
            y: 11 * root.unit
            width: 31 * root.unit
            text: root.card?.playerOverall ?? ""
            color: root.card?.overallColor ?? Theme.white
            size: (text.length > 2 ? 20 : 24) * root.unit
            height: 36 * root.unit
            bold: true
            fit: true
            align: Label.Center
        }

        Label {
            anchors.horizontalCenter: overall.horizontalCenter
            y: 37 * root.unit
            text: root.card?.playerPosition ?? ""
            size: 14 * root.unit
            bold: true
            latin: true
        }

        Picture {
            anchors.horizontalCenter: overall.horizontalCenter
            y: 57 * root.unit
            width: 18 * root.unit
            height: 21.6 * root.unit
            key: root.card?.originalTeam ?? ""
            sharpness: root.sharpness
        }

        Label {
            x: 7 * root.unit
            y: 93 * root.unit
            width: 86 * root.unit
            height: (stamina.visible ? 22 : 27) * root.unit
            // A small card has room for the surname only.
            text: root.isSmall ? (root.card?.playerName ?? "").split(" ").pop() : root.card?.playerName ?? ""
            size: (root.isSmall ? 17 : 11) * root.unit
            bold: true
            fit: true
            align: Label.Center
        }

        ProgressBar {
            id: stamina
            anchors.horizontalCenter: parent.horizontalCenter
            y: 116.5 * root.unit
            width: 48 * root.unit
            height: 5 * root.unit
            visible: root.card?.hasStaminaController ?? false
            value: root.card?.staminaFill ?? 0
            // As bright as it can be, since the middle of the ramp is dim.
            tint: root.bound ? Qt.hsva(root.card.staminaColor.hsvHue, 0.75, 0.95, 1) : Theme.good
            color: Qt.alpha(Theme.white, 0.18)
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }

        Loader {
            anchors.fill: parent
            active: root.bound && (root.card.injury + root.card.redCard + root.card.yellowCard > 0
                                   || root.card.boosterIcons.length > 0 || root.card.purchasedPanel)
            sourceComponent: PlayerCardMarkers {
                card: root.card
                unit: root.unit
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        visible: root.bound && root.opensDetails
        cursorShape: Qt.PointingHandCursor
        Accessible.role: Accessible.Button
        Accessible.name: root.card?.playerName ?? ""
        onClicked: {
            Scene.SoundManager.Click();
            root.openDetails();
        }
    }
}
