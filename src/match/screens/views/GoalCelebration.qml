import QtQuick
import Velquarin

// A ribbon opens across the pitch, the word lands on it, and confetti flies in the scorers' colour.
Item {
    id: celebration

    required property var team
    required property color kit

    objectName: "goal"
    width: 680
    height: 168

    Confetti {
        anchors.centerIn: parent
        colors: [celebration.kit, Theme.gold, Theme.white, Theme.lime]
    }
    Rectangle {
        id: ribbon

        anchors.centerIn: parent
        height: celebration.height
        radius: height / 2
        color: Qt.alpha(Theme.night, 0.92)
        border.color: Theme.gold
        border.width: 4

        NumberAnimation on width { from: ribbon.height; to: celebration.width; duration: Theme.fade; easing.type: Easing.OutCubic }
        Picture {
            x: ribbon.width - width - 36
            anchors.verticalCenter: parent.verticalCenter
            key: celebration.team.icon
            size: 116
        }
        Picture {
            x: 30
            anchors.verticalCenter: parent.verticalCenter
            key: "art/ball"
            size: 108

            NumberAnimation on rotation { from: 0; to: -720; duration: 2000; easing.type: Easing.OutCubic }
        }
    }
    Label {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 6
        text: "گـــــل!"
        size: 108
        bold: true
        color: Theme.gold

        NumberAnimation on scale { from: 0; to: 1; duration: 700; easing.type: Easing.OutBack; easing.overshoot: 4 }
    }
}
