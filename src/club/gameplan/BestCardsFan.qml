import QtQuick
import Velquarin

// The user's three strongest cards, fanned out with the best in front.
Item {
    id: fan

    readonly property real cardWidth: Math.min(width * 0.54, height / 1.55)

    Repeater {
        model: Scene.GamePlanSquadManager.bestPlayers

        PlayerCardController {
            required property var modelData
            required property int index
            readonly property int side: [0, -1, 1][index]

            objectName: "best-card"
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: Math.abs(side) * 12
            x: (fan.width - width) / 2 + side * fan.cardWidth * 0.42
            z: -index
            width: fan.cardWidth * (side === 0 ? 1 : 0.76)
            rotation: side * 10
            card: modelData
            opensDetails: false
        }
    }
}
