import QtQuick
import Velquarin

// The grass is one still picture. Only the badges, their markers and the ball move over it.
Picture {
    id: pitch

    readonly property var frame: Scene.MatchVisualManager.frame
    readonly property int carrier: frame.carrier
    readonly property int challenger: frame.challenger
    readonly property int passTarget: frame.passTarget

    width: 1048
    height: 624
    key: "art/match-pitch"

    // The centre spot.
    Item {
        anchors.centerIn: parent

        Repeater {
            model: Scene.MatchVisualManager.badges

            MatchVisualPlayer {
                required property var modelData

                x: pitch.frame.x[index] ?? 0
                y: pitch.frame.y[index] ?? 0
                badge: modelData
                isCarrier: pitch.carrier === index
                isInDuel: pitch.challenger === index || (isCarrier && pitch.challenger >= 0)
                isPassTarget: pitch.passTarget === index
                onTapped: Scene.MatchVisualManager.OnBadgeTapped(index)
            }
        }
        Item {
            x: pitch.frame.ballX
            y: pitch.frame.ballY
            z: 3

            Rectangle {
                x: -9
                y: -5
                width: 22
                height: 20
                radius: 10
                color: Qt.alpha(Theme.black, 0.35)
            }
            Picture {
                anchors.centerIn: parent
                key: "art/ball"
                size: 24
                sharpness: 2
                // It rolls as it travels.
                rotation: (parent.x + parent.y) * 3
            }
        }
    }
}
