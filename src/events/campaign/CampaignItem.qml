import QtQuick
import Velquarin

// One step: its free reward above its stretch of the progress line, and its VIP reward below.
Item {
    id: item

    required property var step
    required property real slotHeight
    property bool isLast: false

    readonly property bool isReached: step.proggressionDone || step.isCurrent

    component Stretch: Rectangle {
        property bool lit: false

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width / 2
        height: 8
        color: lit ? Theme.lime : Theme.edge
    }

    component Slot: CampaignRewardSlot {
        anchors { left: parent.left; right: parent.right; leftMargin: 6; rightMargin: 6 }
        height: item.slotHeight
        done: item.step.proggressionDone
        lockTxt: item.step.activeFirst ? Scene.CampaignLoader.lockTxt : ""
    }

    objectName: "step-" + step.numberOfDay

    Slot {
        objectName: "free"
        anchors.top: parent.top
        slot: item.step.normal
        onTapped: Scene.CampaignLoader.ClaimNormal(item.step.numberOfDay - 1)
    }

    Stretch {
        anchors.left: parent.left
        visible: item.step.numberOfDay > 1
        lit: item.isReached
    }

    Stretch {
        anchors.right: parent.right
        visible: !item.isLast
        lit: item.step.proggressionDone
    }

    Rectangle {
        anchors.centerIn: parent
        width: 48
        height: 48
        radius: 24
        color: item.step.proggressionDone ? Theme.lime : Theme.well
        border.color: item.isReached ? Theme.lime : Theme.edgeBright
        border.width: 3

        Label {
            anchors.centerIn: parent
            text: item.step.numberOfDay
            size: Theme.strong
            bold: true
            color: item.step.proggressionDone ? Theme.ink : Theme.text
        }
    }

    Slot {
        objectName: "vip"
        anchors.bottom: parent.bottom
        slot: item.step.vip
        tint: Qt.darker(Theme.violet, 1.35)
        onTapped: Scene.CampaignLoader.ClaimVip(item.step.numberOfDay - 1)
    }
}
