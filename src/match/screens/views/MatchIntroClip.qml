import QtQuick
import Velquarin

// Five seconds: the floodlights come on, the ball bounces in to the centre circle, and the title rises over it.
Item {
    id: clip

    property bool showsTitle: true

    component Floodlight: Picture {
        id: light

        required property int delay

        y: 70 - height / 2
        key: "art/glow"
        size: 560
        opacity: 0

        SequentialAnimation on opacity {
            PauseAnimation { duration: light.delay }
            NumberAnimation { to: 1; duration: 80 }
            NumberAnimation { to: 0.45; duration: 900 }
        }
    }

    Picture {
        anchors.fill: parent
        key: "art/match-tile"
        cover: true
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.night
        visible: opacity > 0

        SequentialAnimation on opacity {
            PropertyAction { value: 0.92 }
            PauseAnimation { duration: 300 }
            NumberAnimation { to: 0.55; duration: 150 }
            PauseAnimation { duration: 450 }
            NumberAnimation { to: 0; duration: 300 }
        }
    }
    Floodlight { x: clip.width * 0.91 - width / 2; delay: 300 }
    Floodlight { x: clip.width * 0.09 - width / 2; delay: 900 }
    Item {
        anchors.fill: parent
        visible: clip.showsTitle

        Rectangle {
            x: ball.x + (ball.width - width) / 2
            y: 618
            width: 120
            height: 22
            radius: 11
            color: Qt.alpha(Theme.black, 0.35)
            scale: Math.max(0, (ball.y + 100) / 600)
        }
        Picture {
            id: ball

            x: -width
            y: 60
            key: "art/ball"
            size: 136
            rotation: x * 0.8
        }
        Column {
            id: title

            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            scale: 0

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 190
                height: 250
                key: Scene.MatchSimulateIntro.leagueIcon
            }
            Panel {
                width: heading.width + 96
                height: 104
                radius: height / 2
                border.color: Theme.gold
                border.width: 3

                Label {
                    id: heading

                    anchors.centerIn: parent
                    text: "روز مسابقه"
                    size: 60
                    bold: true
                }
            }
        }
    }
    SequentialAnimation {
        running: true

        PauseAnimation { duration: 1000 }
        ParallelAnimation {
            NumberAnimation { target: ball; property: "x"; to: (clip.width - ball.width) / 2; duration: 1700; easing.type: Easing.OutQuad }
            NumberAnimation { target: ball; property: "y"; to: 496; duration: 1600; easing.type: Easing.OutBounce }
        }
        NumberAnimation { target: title; property: "scale"; to: 1; duration: 600; easing.type: Easing.OutBack }
    }
}
