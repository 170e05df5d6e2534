import QtQuick
import Velquarin

// Five seconds: the floodlights come on, and the ball bounces in to the centre circle under the trophy.
Item {
    id: film

    property bool showsBall: true
    // Everything here follows from the seconds that have passed.
    property real time: 0

    // From 0 at one moment to 1 at another.
    function between(start, end) {
        return Math.max(0, Math.min(1, (time - start) / (end - start)));
    }

    component Floodlight: Picture {
        required property real onAt

        y: 30 - height / 2
        key: "art/glow"
        size: 560
        opacity: film.between(onAt, onAt + 0.08) - 0.6 * film.between(onAt + 0.1, onAt + 1)
    }

    NumberAnimation on time { from: 0; to: 5; duration: 5000 }
    Picture {
        anchors.fill: parent
        key: "art/match-tile"
        cover: true
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.night
        opacity: 0.9 - 0.35 * film.between(0.3, 0.45) - 0.55 * film.between(0.9, 1.2)
    }
    Floodlight { x: film.width * 0.91 - width / 2; onAt: 0.3 }
    Floodlight { x: film.width * 0.09 - width / 2; onAt: 0.9 }
    Item {
        anchors.fill: parent
        visible: film.showsBall

        Rectangle {
            x: ball.x + (ball.width - width) / 2
            y: 676
            width: 120
            height: 22
            radius: 11
            color: Qt.alpha(Theme.black, 0.35)
            scale: 1 - 0.7 * ball.lift
        }
        Picture {
            id: ball

            readonly property real remaining: 1 - film.between(0.9, 3.1)
            readonly property real lift: Math.abs(Math.sin(remaining * 3.5 * Math.PI)) * remaining * remaining

            x: (film.width - width) / 2 - (film.width + width) / 2 * Math.pow(remaining, 1.6)
            y: 556 - 560 * lift
            key: "art/ball"
            size: 136
            rotation: x * 0.8
        }
        Picture {
            readonly property real rise: 1 - Math.pow(1 - film.between(2.2, 3), 3)

            anchors.horizontalCenter: parent.horizontalCenter
            y: 140 - 90 * rise
            width: 195
            height: 260
            opacity: rise
            key: Scene.MatchSimulateIntro.leagueIcon
        }
        Loader {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 16
            active: film.time > 2.8
            sourceComponent: MatchCaption { text: "روز مسابقه"; glyph: "ball" }
        }
    }
}
