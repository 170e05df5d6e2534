import QtQuick
import Velquarin

// The two sides, their goals and the clock. The home side is on the right, where reading begins.
Rectangle {
    id: bar

    readonly property string stage: ({ ExtraTime: "وقت اضافه", Shootout: "ضربات پنالتی" })[Scene.MatchUIManager.moment] ?? ""
    readonly property string stoppage: ({
        Foul: "خطا",
        FreeKick: "ضربه آزاد",
        Penalty: "پنالتی",
        Corner: "کرنر",
        Save: "مهار دروازه‌بان",
        GoalKick: "ضربه دروازه",
        ThrowIn: "پرتاب اوت"
    })[Scene.MatchUIManager.stoppage] ?? ""

    width: 720
    height: 72
    radius: height / 2
    color: Theme.night
    border.color: Theme.edge
    border.width: 2

    component Side: Item {
        id: side

        required property var team
        required property int goals
        required property color kit

        width: (bar.width - clock.width) / 2
        height: bar.height

        Picture {
            id: crest

            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            key: side.team.icon
            size: 52
        }
        Label {
            id: name

            objectName: "teamName"
            anchors.left: crest.right
            anchors.right: score.left
            anchors.leftMargin: Theme.gap
            y: 13
            text: side.team.name
            size: 22
            bold: true
            fit: true
            align: Label.Center
        }
        Rectangle {
            anchors.horizontalCenter: name.horizontalCenter
            y: 50
            width: 64
            height: 9
            radius: 4.5
            color: side.kit
            border.color: Theme.quiet
        }
        Label {
            id: score

            objectName: "goals"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 3
            width: 60
            text: side.goals
            size: 42
            bold: true
            align: Label.Center
            onTextChanged: bump.restart()

            NumberAnimation on scale { id: bump; running: false; from: 2; to: 1; duration: 600; easing.type: Easing.OutBack }
        }
    }

    Side {
        objectName: "homeSide"
        x: bar.width - width
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
        team: Scene.MatchUIManager.homeTeam
        goals: Scene.MatchUIManager.homeGoals
        kit: Scene.MatchVisualManager.homeKit
    }
    Side {
        objectName: "awaySide"
        team: Scene.MatchUIManager.awayTeam
        goals: Scene.MatchUIManager.awayGoals
        kit: Scene.MatchVisualManager.awayKit
    }
    Rectangle {
        id: clock

        anchors.centerIn: parent
        width: 112
        height: 44
        radius: height / 2
        color: Theme.lime

        Label {
            objectName: "clock"
            anchors.fill: parent
            anchors.topMargin: 4
            text: Scene.MatchUIManager.timeText
            ltr: true
            size: 26
            bold: true
            align: Label.Center
            color: Theme.ink
        }
    }
    Chip {
        objectName: "stage"
        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.height - Theme.gap
        visible: text !== ""
        text: bar.stoppage || bar.stage
        tint: Theme.gold
        filled: true
    }
}
