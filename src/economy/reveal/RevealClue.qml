import QtQuick
import Velquarin

// A clue to the new player. It slams into the middle of its parent in its turn, and then waits beside the card.
Item {
    id: clue

    // Its turn, from 1, and the turn that the reveal has reached.
    required property int place
    required property int given
    required property string caption
    readonly property bool isAside: given > place

    component Move: NumberAnimation {
        duration: Theme.fade
        easing.type: Easing.OutCubic
    }

    x: (parent.width - width) / 2 - (isAside ? 380 : 0)
    y: (parent.height - height) / 2 + (isAside ? 200 * (place - 2) - 40 : -Theme.margin)
    width: 320
    height: 280
    visible: given >= place
    scale: isAside ? 0.48 : given === place ? 1.15 : 3

    Behavior on x {
        enabled: clue.visible
        Move {}
    }
    Behavior on y {
        enabled: clue.visible
        Move {}
    }
    Behavior on scale { Move {} }

    Label {
        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
        text: clue.caption
        size: Theme.hero
        bold: true
    }
}
