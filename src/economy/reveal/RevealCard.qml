import QtQuick
import Velquarin

// A player's card that lies face down until it is turned over.
Item {
    id: root

    property alias card: face.card
    property bool covered: true
    // 0 is face down, and 1 face up.
    property real turn: covered ? 0 : 1

    height: 1.4 * width
    transform: Scale {
        origin { x: root.width / 2; y: root.height / 2 }
        xScale: Math.abs(Math.cos(Math.PI * root.turn)) * yScale
        yScale: 1 + 0.18 * Math.sin(Math.PI * root.turn)
    }

    Behavior on turn {
        NumberAnimation { duration: 450; easing.type: Easing.InOutQuad }
    }

    Picture {
        objectName: "cover"
        anchors.fill: parent
        visible: root.turn < 0.5
        key: "reveal/card-back"
    }

    PlayerCardController {
        id: face

        width: root.width
        visible: root.turn >= 0.5
        isPlayer: false
        opensDetails: root.turn === 1
    }

    // The card catches the light while it turns.
    Picture {
        anchors.fill: parent
        visible: opacity > 0
        opacity: 4 * root.turn * (1 - root.turn)
        key: "reveal/card-back"
        tint: Theme.white
    }
}
