import QtQuick
import Velquarin

// The card under the user's finger, above all the others. Dropped on no card, it glides back to its place. Its face
// is made only while a card is held, since most visits to the line-up move none.
Item {
    id: hand

    // The MovableCard that it was lifted from.
    property Item origin: null
    // The PlayerCardController of the card held.
    property var card: null

    function lift(place, point) {
        glide.stop();
        origin = place;
        card = place.card;
        width = place.width;
        follow(point);
        Drag.active = true;
    }

    // The point is in the origin's coordinates.
    function follow(point) {
        const centre = origin.mapToItem(parent, point);
        x = centre.x - width / 2;
        y = centre.y - height / 2;
    }

    function letGo(drops) {
        const landed = drops && Drag.drop() !== Qt.IgnoreAction;
        Drag.cancel();
        if (landed || !origin)
            origin = null;
        else
            resetPosition();
    }

    function resetPosition() {
        glide.home = origin.mapToItem(parent, 0, 0);
        glide.start();
    }

    component Glide: NumberAnimation {
        target: hand
        duration: Theme.fade
        easing.type: Easing.OutCubic
    }

    objectName: "dragged-card"
    height: width * 1.4
    visible: origin !== null
    scale: 1.15
    Drag.hotSpot: Qt.point(width / 2, height / 2)

    Loader {
        active: hand.visible
        sourceComponent: PlayerCardController {
            width: hand.width
            card: hand.card
            opensDetails: false
            sharpness: hand.scale
        }
    }

    ParallelAnimation {
        id: glide

        property point home

        onFinished: hand.origin = null

        Glide { property: "x"; to: glide.home.x }
        Glide { property: "y"; to: glide.home.y }
    }
}
