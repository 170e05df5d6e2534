import QtQuick
import Velquarin

// What plays in place of a network's video on the desktop.
Modal {
    id: video

    readonly property var ad: Scene.TimedAdPanel

    objectName: "video"
    scrim: Theme.black
    onDismissed: ad.Close()

    Picture {
        anchors.fill: parent
        key: "art/match-tile"
        cover: true
        opacity: 0.55
    }
    Column {
        anchors.centerIn: parent
        spacing: Theme.space

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            key: "art/logo"
            size: 260
            scale: 0.9 + 0.1 * video.ad.progress
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "تیم رویایی‌ات را بساز!"
            size: Theme.hero
            bold: true
        }
        Chip {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: "gift"
            text: video.ad.secondsLeft + " ثانیه تا دریافت جایزه"
            size: Theme.strong
            tint: Theme.gold
        }
    }
    Picture {
        anchors { bottom: bar.top; bottomMargin: Theme.gap }
        x: bar.x + (bar.width - width) * (1 - video.ad.progress)
        key: "art/ball"
        size: 72
        rotation: -1440 * video.ad.progress
    }
    ProgressBar {
        id: bar

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 * Theme.margin }
        value: video.ad.progress
    }
    Chip {
        anchors { left: parent.left; top: parent.top; margins: Theme.margin }
        glyph: "video"
        text: "تبلیغ"
    }
    IconButton {
        objectName: "close"
        anchors { right: parent.right; top: parent.top; margins: Theme.space }
        glyph: "close"
        Accessible.name: "بستن"
        onTapped: video.dismissed()
    }
}
