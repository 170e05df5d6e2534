import QtQuick
import QtQuick.Layouts
import Velquarin

// One fixture in a list: its competition, the two sides with the score between them, and its date.
Panel {
    id: row

    // A MatchRowUI.
    required property var match

    component TeamName: Label {
        required property var team

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        text: team.name
        color: team.isPlayer ? Theme.lime : Theme.text
        size: 22
        bold: true
        fit: true
    }
    component Goals: Label {
        width: 36
        size: 28
        bold: true
        align: Label.Center
    }

    implicitHeight: 80
    radius: Theme.smallRadius
    highlighted: match.currentMatchActive

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.space; rightMargin: Theme.space }
        spacing: 12

        Picture {
            size: 48
            key: row.match.leagueIcon
        }
        Column {
            Layout.preferredWidth: 180

            Label {
                width: parent.width
                text: row.match.competitionText
                bold: true
                fit: true
            }
            Label {
                width: parent.width
                text: row.match.weekText
                color: Theme.quiet
                fit: true
            }
        }
        TeamName {
            team: row.match.home
            align: Label.End
        }
        Picture {
            size: 56
            key: row.match.home.icon
        }
        Well {
            Layout.preferredWidth: 112
            Layout.preferredHeight: 52

            Row {
                objectName: "score"
                anchors.centerIn: parent

                Goals { text: row.match.homeGoal }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.match.homeGoal === "" ? "VS" : "-"
                    color: row.match.currentMatchActive ? Theme.gold : Theme.quiet
                    bold: true
                    latin: true
                }
                Goals { text: row.match.awayGoal }
            }
        }
        Picture {
            size: 56
            key: row.match.away.icon
        }
        TeamName { team: row.match.away }
        Label {
            Layout.preferredWidth: 240
            visible: row.width > 1000
            text: row.match.dateText
            color: Theme.quiet
            align: Label.End
        }
    }
}
