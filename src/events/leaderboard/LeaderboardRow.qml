import QtQuick
import QtQuick.Layouts
import Velquarin

// One row of a board: the manager, the prize of the place and the score.
ManagerRow {
    id: row

    required property var modelData

    managerId: modelData.deviceId
    rank: modelData.rank
    crest: modelData.teamLogo
    name: modelData.userName
    teamName: modelData.teamName
    isPlayer: modelData.isPlayer
    marked: modelData.playerBadge

    Item {
        Layout.preferredWidth: 130

        RewardHandler {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            reward: row.modelData.rewards
            size: 36
            textSize: 22
            inline: true
        }
    }
    Label {
        objectName: "score"
        Layout.preferredWidth: 70
        text: String(row.modelData.score)
        size: 28
        bold: true
        fit: true
        color: row.textColor
        align: Label.End
    }
    Label {
        text: "امتیاز"
        color: Theme.quiet
    }
}
