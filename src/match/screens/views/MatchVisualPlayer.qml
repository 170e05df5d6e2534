import QtQuick
import Velquarin

// A footballer's badge, drawn around the point where he stands.
Item {
    id: player

    required property var badge
    required property int index
    property bool isCarrier: false
    property bool isInDuel: false
    property bool isPassTarget: false
    readonly property int size: 48

    signal tapped

    z: isCarrier ? 2 : badge.isUsers ? 1 : 0

    component Disc: Rectangle {
        anchors.centerIn: parent
        height: width
        radius: width / 2
    }

    Rectangle {
        x: -21
        y: 12
        width: 46
        height: 18
        radius: 9
        color: Qt.alpha(Theme.black, 0.25)
    }
    Disc {
        width: player.size + 16
        visible: player.isCarrier || player.isInDuel || player.isPassTarget
        color: Qt.alpha(border.color, 0.25)
        border.color: player.isInDuel ? Theme.gold : player.isCarrier ? Theme.lime : Theme.sky
        border.width: 3
    }
    Disc {
        width: player.size
        color: player.badge.kit
        border.color: Theme.white
        border.width: 2
    }
    Picture {
        anchors.centerIn: parent
        key: player.badge.icon
        size: player.size - 4
        radius: size / 2

        Picture {
            anchors.fill: parent
            key: "art/badge-shirt"
            tint: Qt.darker(player.badge.kit, 1.15)
        }
    }
    // The stamina, in a frame of the card's rarity.
    Rectangle {
        x: -18
        y: player.size / 2 - 2
        width: 36
        height: 10
        radius: 5
        color: Theme.night
        border.color: player.badge.rarity
        border.width: 2

        Rectangle {
            x: 3
            y: 3
            width: 30 * player.badge.stamina
            height: 4
            color: player.badge.staminaColor
        }
    }
    RefereeCard {
        x: 14
        y: -28
        height: 20
        visible: player.badge.yellowCard || player.badge.redCard
        isRed: player.badge.redCard
    }
    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        // Below him along the top touchline, where the bar would hide it.
        y: player.y < -235 ? 38 : -68
        active: player.isCarrier

        sourceComponent: Chip {
            text: player.badge.name
            size: Theme.small + 2
            tint: Theme.text
        }
    }
    PlayerClickHandler {
        objectName: "badge" + player.index
        // The carrier lies on top, and would swallow the taps meant for those beside him.
        enabled: player.badge.isUsers && !player.isCarrier
        onPressed: player.tapped()
    }
}
