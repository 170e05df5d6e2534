import QtQuick
import Velquarin

// A banner that advertises a pack.
TapArea {
    id: banner

    required property var modelData

    objectName: "banner-" + modelData.referencePackId
    pressedScale: 0.98

    PackSurface {
        anchors.fill: parent
        background: banner.modelData.background
    }

    PackCardFan {
        id: fan

        anchors { right: parent.right; rightMargin: 14; verticalCenter: texts.verticalCenter }
        cards: banner.modelData.playerCardControllers
        cardWidth: 74
        spread: 0.3
    }

    Column {
        id: texts

        anchors { left: parent.left; right: fan.left; leftMargin: 14; rightMargin: Theme.gap }
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -strip.height / 2 }

        Label {
            width: parent.width
            text: banner.modelData.title
            size: Theme.strong
            bold: true
            fit: true
        }

        Label {
            width: parent.width
            text: banner.modelData.description
            wrap: true
            maximumLineCount: 2
        }
    }

    Rectangle {
        id: strip

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        height: 32
        radius: height / 2
        visible: banner.modelData.timer !== ""
        color: Qt.alpha(Theme.night, 0.7)

        Label {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            text: banner.modelData.timer
            color: banner.modelData.timerColor ?? Theme.text
            size: 18
            fit: true
            align: Label.Center
        }
    }
}
