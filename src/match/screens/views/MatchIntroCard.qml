import QtQuick
import Velquarin

// Who plays whom, where, and for which trophy.
Panel {
    id: card

    // From 0 to 1, as the two sides slide in.
    property real arrival: 0

    objectName: "matchCard"
    width: 1040
    height: 500
    radius: 32
    opacity: Math.min(1, arrival * 2)
    border.color: Theme.edgeBright
    border.width: 2

    component Side: Column {
        id: side

        required property var team
        required property int power

        y: 110
        width: 340
        spacing: Theme.gap

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            key: side.team.icon
            size: 190
        }
        Label {
            objectName: "teamName"
            width: side.width
            text: side.team.name
            size: 34
            bold: true
            fit: true
            align: Label.Center
        }
        Chip {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: "bolt"
            text: "قدرت " + side.power
            size: Theme.strong
            tint: Theme.lime
        }
    }

    NumberAnimation on arrival { from: 0; to: 1; duration: 600; easing.type: Easing.OutCubic }
    Label {
        y: Theme.margin
        width: card.width
        text: Scene.MatchSimulateIntro.leagueTitle
        size: 36
        bold: true
        align: Label.Center
        color: Theme.gold
    }
    Picture {
        anchors.centerIn: trophy
        key: "art/glow"
        tint: Theme.gold
        size: 400
        opacity: 0.5
    }
    Picture {
        id: trophy

        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        width: 195
        height: 260
        key: Scene.MatchSimulateIntro.leagueIcon
    }
    Side {
        objectName: "introHome"
        x: card.width - width - 40 + 120 * (1 - card.arrival)
        team: Scene.MatchSimulateIntro.homeTeam
        power: Scene.MatchSimulateIntro.homePower
    }
    Side {
        objectName: "introAway"
        x: 40 - 120 * (1 - card.arrival)
        team: Scene.MatchSimulateIntro.awayTeam
        power: Scene.MatchSimulateIntro.awayPower
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        spacing: 12

        Picture { key: "art/stadium"; size: 52 }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: Scene.MatchSimulateIntro.stadiumName
            size: Theme.strong
            color: Theme.quiet
        }
    }
}
