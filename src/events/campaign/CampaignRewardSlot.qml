import QtQuick
import Velquarin

// A step's reward on one track: waiting, ready in gold, claimed or locked.
TapArea {
    id: cell

    required property var slot
    property bool done: false
    property string lockTxt
    property color tint: Theme.panelTop

    readonly property bool isReady: done && !slot.claimed && !slot.lockPanel
    readonly property bool isShut: slot.lockPanel && !slot.claimed

    visible: slot.item.look !== "None"

    Panel {
        anchors.fill: parent
        tint: cell.isReady ? Qt.darker(Theme.gold, 1.7) : cell.tint
        border.color: cell.isReady ? Theme.gold : Theme.edge
        border.width: cell.isReady ? 3 : 1
    }

    Picture {
        anchors.centerIn: parent
        visible: cell.isReady
        key: "art/glow"
        size: parent.height
    }

    RewardHandler {
        anchors.centerIn: parent
        reward: cell.slot.item
        size: look === "Player" ? 112 : 84
        opacity: cell.lockTxt ? 0.12 : cell.slot.claimed || cell.isShut ? 0.45 : 1
    }

    GlyphBadge {
        objectName: cell.slot.claimed ? "claimed" : cell.isShut ? "locked" : "ready"
        anchors { top: parent.top; left: parent.left; margins: 6 }
        visible: cell.slot.claimed || cell.isShut || cell.isReady
        size: 36
        name: cell.slot.claimed ? "check" : cell.isShut ? "lock" : "gift"
        tint: cell.slot.claimed ? Theme.grass : cell.isShut ? Theme.edge : Theme.rose
    }

    Label {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
        anchors.verticalCenterOffset: 12
        text: cell.lockTxt
        size: 18
        bold: true
        wrap: true
        align: Label.Center
    }
}
