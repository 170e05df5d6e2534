import QtQuick
import Velquarin

// Pops up beside the bar with the scorer of a goal, or the player who was booked.
Panel {
    id: item

    required property var status
    readonly property bool isGoal: status.type === "Goal"

    width: 264
    height: 72
    radius: height / 2
    visible: status.shown
    tint: isGoal ? Theme.teal : Theme.panelTop
    border.color: ({ Goal: Theme.lime, YellowCard: Theme.gold, RedCard: Theme.danger })[status.type]
    border.width: 2
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    NumberAnimation on scale { running: item.visible; from: 0.3; to: 1; duration: Theme.fade; easing.type: Easing.OutBack }
    Picture {
        id: portrait

        anchors.left: parent.left
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        key: item.status.playerSprite
        size: 60
        radius: 30
    }
    Label {
        anchors.left: portrait.right
        anchors.right: symbol.left
        anchors.margins: 6
        anchors.verticalCenter: parent.verticalCenter
        text: item.status.playerName
        bold: true
        fit: true
        align: Label.Center
    }
    Picture {
        id: symbol

        anchors.right: parent.right
        anchors.rightMargin: Theme.space
        anchors.verticalCenter: parent.verticalCenter
        key: item.isGoal ? "art/ball" : ""
        size: 40

        RefereeCard {
            anchors.centerIn: parent
            height: 38
            visible: !item.isGoal
            isRed: item.status.type === "RedCard"
        }
    }
}
