import QtQuick
import Velquarin

// The view of ConnectionPanel.
Backdrop {
    objectName: "loading"

    InputBlocker {}
    BackHandler { blocking: true }
    Picture {
        anchors.centerIn: logo
        size: 620
        key: "art/glow"
        opacity: 0.3
    }
    Picture {
        id: logo

        anchors { top: parent.top; topMargin: 88; horizontalCenter: parent.horizontalCenter }
        size: 280
        key: "art/logo"
    }
    Column {
        anchors { top: logo.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "ولکوارین"
            size: 64
            bold: true
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "باشگاه خودت را بساز"
            size: Theme.strong
            color: Theme.gold
        }
    }
    ProgressBar {
        id: bar

        anchors { bottom: parent.bottom; bottomMargin: 72; horizontalCenter: parent.horizontalCenter }
        width: 720
        height: 18
        value: Scene.ConnectionPanel.progressBar
    }
    Label {
        anchors { left: bar.left; bottom: bar.top; bottomMargin: Theme.gap }
        text: Scene.ConnectionPanel.statusText
        color: Theme.quiet
    }
    Label {
        anchors { right: bar.right; bottom: bar.top; bottomMargin: Theme.gap }
        text: Scene.ConnectionPanel.percentageText
        bold: true
        color: Theme.lime
    }
}
