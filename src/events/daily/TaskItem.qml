import QtQuick
import QtQuick.Layouts
import Velquarin

TapArea {
    id: row

    required property var modelData

    readonly property bool isLocked: modelData.lockPanel
    readonly property bool isReady: modelData.compeleteIcon && !isLocked
    readonly property var glyphs: ({
        match: "whistle",
        match_2: "calendar",
        match_win: "trophy",
        goal: "ball",
        assist: "boot",
        player_upgrade: "chart",
        player_stamina_revive: "bolt",
        pack_open: "gift",
        fuse: "swap",
    })

    objectName: "task-" + modelData.id
    height: 92
    pressedScale: 0.99
    Accessible.name: modelData.title
    onTapped: Scene.TaskManager.GetReward(modelData.id)

    Panel {
        anchors.fill: parent
        tint: row.isLocked ? Theme.panelBottom : Theme.panelTop
        highlighted: row.isReady
    }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.space; rightMargin: Theme.space }
        spacing: Theme.space

        GlyphBadge {
            name: row.isLocked ? "lock" : row.isReady ? "check" : row.glyphs[row.modelData.id] ?? "target"
            tint: row.isLocked ? Theme.edge : row.isReady ? Theme.grass : Theme.blue
        }

        ColumnLayout {
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: row.modelData.title
                size: Theme.strong
                bold: true
                color: row.isLocked ? Theme.quiet : Theme.text
            }

            Label {
                Layout.fillWidth: true
                visible: row.isLocked
                text: row.isLocked ? Scene.TaskManager.timerTxt : ""
                color: Theme.gold
            }

            RowLayout {
                visible: !row.isLocked
                spacing: Theme.space

                ProgressBar {
                    Layout.fillWidth: true
                    value: row.modelData.proggressionFill
                }
                Label {
                    objectName: "progress"
                    Layout.preferredWidth: 88
                    text: row.modelData.achived
                    bold: true
                    markup: true
                }
            }
        }

        Chip {
            visible: row.isReady
            filled: true
            tint: Theme.lime
            size: Theme.strong
            text: "دریافت"
        }

        Well {
            Layout.preferredWidth: 152
            Layout.preferredHeight: Theme.touch
            opacity: row.isLocked ? 0.5 : 1

            Row {
                anchors.centerIn: parent
                spacing: Theme.gap

                Picture {
                    key: row.modelData.rewardIcon
                    size: 44
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(row.modelData.reward)
                    size: Theme.strong
                    bold: true
                }
            }
        }
    }
}
