import QtQuick
import Velquarin

// A fixture as a poster: its competition and date above the two crests, the home side's first.
Column {
    id: poster

    // A MatchRowUI.
    required property var match
    property real crestSize: 140

    component Side: Column {
        required property var team

        width: (poster.width - versus.width) / 2
        spacing: 2

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            size: poster.crestSize
            key: parent.team.icon
        }
        Label {
            anchors { left: parent.left; right: parent.right; margins: Theme.gap }
            text: parent.team.name
            size: Theme.strong
            bold: true
            fit: true
            align: Label.Center
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            size: 40
            key: poster.match.leagueIcon
        }
        Label {
            objectName: "competition"
            width: Math.min(implicitWidth, poster.width - Theme.touch)
            text: poster.match.competitionText
            size: Theme.title
            bold: true
            fit: true
        }
    }
    Label {
        objectName: "date"
        width: parent.width
        height: 36
        text: poster.match.weekText + "  |  " + poster.match.dateText
        color: Theme.quiet
        fit: true
        align: Label.Center
    }
    Row {
        Side { team: poster.match.home }
        Label {
            id: versus

            width: Theme.touch
            height: poster.crestSize
            text: "VS"
            size: 44
            bold: true
            latin: true
            color: Theme.gold
            align: Label.Center
        }
        Side { team: poster.match.away }
    }
}
