import QtQuick
import Velquarin

// A card of the line-up: a tap opens its details, a drag lifts it, and another card can be dropped on it.
MouseArea {
    id: place

    property alias card: face.card
    required property DraggedCard hand
    // On a bench that scrolls, a quick sideways swipe is the bench's. A press held for a moment lifts the card all the
    // same, whichever way it then goes.
    property bool yieldsSideways: false

    readonly property real dragDistance: 8
    // A finger rolls as it taps: a press that strays no further than this is a tap, even if it lifted the card.
    readonly property real tapSlack: 20
    property point pressedAt
    property bool isTap: false
    property bool lifted: false

    function lift(mouse) {
        lifted = true;
        hand.lift(place, Qt.point(mouse.x, mouse.y));
    }

    function letGo(drops) {
        if (lifted)
            hand.letGo(drops);
        lifted = false;
    }

    height: face.height
    preventStealing: lifted
    // A fifth of a second: as long as a finger rests before it drags, and shorter than a swipe is slow.
    pressAndHoldInterval: 200
    cursorShape: lifted ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    Accessible.role: Accessible.Button
    Accessible.name: card?.playerName ?? ""

    onPressed: mouse => {
        pressedAt = Qt.point(mouse.x, mouse.y);
        isTap = true;
    }
    onPressAndHold: mouse => {
        if (!lifted)
            lift(mouse);
    }
    onPositionChanged: mouse => {
        const across = Math.abs(mouse.x - pressedAt.x);
        const upwards = Math.abs(mouse.y - pressedAt.y);
        isTap = isTap && Math.hypot(across, upwards) <= tapSlack;
        if (lifted)
            hand.follow(Qt.point(mouse.x, mouse.y));
        else if (yieldsSideways ? upwards > dragDistance / 2 && upwards > across / 3 && across + upwards > dragDistance
                                : across + upwards > dragDistance)
            lift(mouse);
    }
    onReleased: {
        letGo(!isTap);
        if (isTap)
            face.openDetails();
    }
    onCanceled: letGo(false)

    PlayerCardController {
        id: face
        width: parent.width
        opensDetails: false
        opacity: place.hand.origin === place ? 0.3 : 1
        scale: target.containsDrag ? 1.1 : 1

        Behavior on scale {
            NumberAnimation { duration: Theme.quick }
        }
    }

    DropArea {
        id: target
        anchors.fill: parent
        enabled: place.hand.origin !== place
        onDropped: drop => {
            drop.accept();
            Scene.MoveCard.Raycast(place.hand.card.uid, place.card.uid);
        }
    }
}
