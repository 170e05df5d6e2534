import QtQuick
import Velquarin

// A pack that drops in and trembles ever harder in a growing light, until `burst` tears it in two.
Item {
    id: wrapper

    property string key
    property bool burst: false

    // Both run from 0 to 1.
    property real charge: 0
    property real torn: burst ? 1 : 0

    // One side of the tear.
    component Half: Item {
        id: half

        required property real from
        required property real to
        required property int direction

        y: from * wrapper.height + direction * 360 * wrapper.torn
        width: wrapper.width
        height: (to - from) * wrapper.height
        rotation: direction * 25 * wrapper.torn
        clip: wrapper.burst

        Picture {
            y: -half.from * wrapper.height
            width: wrapper.width
            height: wrapper.height
            key: wrapper.key
        }
    }

    width: 320
    height: 448
    visible: torn < 1

    Behavior on torn {
        NumberAnimation { duration: 600; easing.type: Easing.OutQuad }
    }
    NumberAnimation on charge { from: 0; to: 1; duration: 1800 }
    NumberAnimation on scale { from: 0.2; to: 1; duration: 500; easing.type: Easing.OutBack }

    RevealRays {
        anchors.centerIn: parent
        tint: Theme.gold
        scale: 0.3 + 0.8 * wrapper.charge
        opacity: wrapper.charge * (1 - wrapper.torn)
    }

    Item {
        anchors.fill: parent
        opacity: Math.min(1, 3 * (1 - wrapper.torn))
        scale: 1 + 0.12 * wrapper.charge
        rotation: 6 * wrapper.charge * Math.sin(70 * wrapper.charge * wrapper.charge)

        Half { from: 0; to: 0.3; direction: -1; visible: wrapper.burst }
        Half { from: 0.3; to: 1; direction: 1 }
    }
}
