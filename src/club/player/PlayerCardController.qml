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

    function openDetails() {
        Scene.SoundManager.Click();
        Scene.PlayerCardOpenDetails.OnPointerClick(card?.playerData ?? "", isPlayer);
    }

    objectName: bound ? "card-" + card.uid : "card"
    width: 120
    height: width * 1.4
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    PlayerCardController_Item {
        width: root.width
        card: root.bound ? root.card : null
        sharpness: root.sharpness
    }

    MouseArea {
        anchors.fill: parent
        visible: root.bound && root.opensDetails
        cursorShape: Qt.PointingHandCursor
        Accessible.role: Accessible.Button
        Accessible.name: root.card?.playerName ?? ""
        onClicked: root.openDetails()
    }
}
