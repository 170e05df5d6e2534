import QtQuick
import Velquarin

// A starter's card above his level and his experience bar.
Column {
    id: item

    required property var modelData

    spacing: 2

    PlayerCardController {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 104
        card: item.modelData.card
        opensDetails: false

        Chip {
            anchors { horizontalCenter: parent.right; top: parent.top; topMargin: 48 }
            visible: item.modelData.gain > 0
            text: "+" + item.modelData.gain
            size: Theme.small
            tint: Theme.lime
            filled: true
        }
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: bar.width
        height: 28

        Label {
            objectName: "level"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: "سطح " + item.modelData.currentLevel
            color: item.modelData.hasLeveledUp ? Theme.gold : Theme.text
            scale: item.modelData.hasLeveledUp ? 1.12 : 1
            bold: true

            Behavior on scale {
                NumberAnimation { easing.type: Easing.OutBack; easing.overshoot: 12 }
            }
        }
        Label {
            objectName: "xp"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: `<color=grey>${item.modelData.neededXP}</color> / ${item.modelData.currentXP}`
            size: Theme.small
            markup: true
        }
    }
    ProgressBar {
        id: bar

        anchors.horizontalCenter: parent.horizontalCenter
        width: 152
        height: 10
        value: item.modelData.currentXP / Math.max(1, item.modelData.neededXP)
        tint: item.modelData.hasLeveledUp ? Theme.gold : Theme.lime
    }
}
