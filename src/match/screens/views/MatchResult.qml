import QtQuick
import Velquarin

// The final score, and the statistics of both sides with the home side's on the right.
Item {
    id: result

    readonly property int outcome: Math.sign(Scene.MatchResultUI.userMargin) + 1
    readonly property color accent: [Theme.danger, Theme.sky, Theme.gold][outcome]

    objectName: "matchResult"

    component Side: Row {
        id: side

        required property var team
        required property int goals

        spacing: Theme.space

        Picture { key: side.team.icon; size: 128 }
        Label {
            objectName: "teamName"
            anchors.verticalCenter: parent.verticalCenter
            width: 230
            text: side.team.name
            size: Theme.title
            bold: true
            fit: true
            align: Label.Center
        }
        Well {
            anchors.verticalCenter: parent.verticalCenter
            width: 108
            height: 116

            Label {
                objectName: "goals"
                anchors.fill: parent
                anchors.topMargin: 12
                text: side.goals
                size: 84
                bold: true
                fit: true
                align: Label.Center
            }
        }
    }

    Backdrop { anchors.fill: parent }
    InputBlocker {}
    BackHandler { onBack: Scene.MatchResultUI.Finish() }
    Panel {
        id: scoreboard

        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        width: 1100
        height: 184
        radius: 32
        tint: Theme.blue
        border.color: result.accent
        border.width: 2

        NumberAnimation on scale { from: 0.7; to: 1; duration: 450; easing.type: Easing.OutBack }
        // Within the board and beneath what it shows, so that it never lies over a figure. Short of the rounded ends,
        // so that it stays inside their curve.
        Item {
            anchors { fill: parent; leftMargin: scoreboard.radius; rightMargin: scoreboard.radius }
            clip: true

            Loader {
                anchors.centerIn: parent
                active: Scene.MatchResultUI.userMargin > 0
                sourceComponent: Confetti {
                    count: 64
                    reach: 560
                    // No white, which would blur the white names above it.
                    colors: [Theme.gold, Theme.lime, Theme.sky]
                }
            }
        }
        Side {
            objectName: "homeSide"
            x: scoreboard.width / 2 + Theme.gap
            y: 40
            team: Scene.MatchResultUI.homeTeam
            goals: Scene.MatchResultUI.homeGoals
        }
        Side {
            objectName: "awaySide"
            x: scoreboard.width / 2 - Theme.gap - width
            y: 40
            LayoutMirroring.enabled: false
            team: Scene.MatchResultUI.awayTeam
            goals: Scene.MatchResultUI.awayGoals
        }
        Chip {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.top
            width: 220
            text: ["شکست", "تساوی", "پیروزی"][result.outcome]
            size: 34
            tint: result.accent
            filled: true
        }
    }
    Panel {
        id: table

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: scoreboard.bottom
        anchors.topMargin: Theme.space
        width: scoreboard.width
        height: 368

        Grid {
            anchors.centerIn: parent
            rows: 6
            flow: Grid.TopToBottom
            columnSpacing: 64

            Repeater {
                model: Scene.MatchResultUI.rows

                MatchResultRow {}
            }
        }
    }
    Button {
        id: continueButton

        objectName: "continue"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: table.bottom
        anchors.topMargin: Theme.space
        width: 320
        height: 72
        visible: Scene.MatchResultUI.continueBtn
        kind: Button.Primary
        text: "ادامه"
        onTapped: Scene.MatchResultUI.Finish()
    }
    // While the match is uploaded, the busy spinner waits here, after the continue button, and not in the middle of the
    // screen, which is the middle of the figures.
    Item {
        id: busySpot

        anchors.left: continueButton.right
        anchors.leftMargin: Theme.space
        anchors.verticalCenter: continueButton.verticalCenter
        width: Theme.touch
        height: Theme.touch
        Component.onCompleted: Layers.busySpot = busySpot
        Component.onDestruction: if (Layers.busySpot === busySpot) Layers.busySpot = null
    }
}
