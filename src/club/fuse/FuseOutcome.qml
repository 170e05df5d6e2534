import QtQuick
import QtQuick.Layouts
import Velquarin

// The chances of the fuse that is being prepared, or the card that the last one produced.
Panel {
    id: panel

    readonly property var fuse: Scene.FuseManager

    component Chance: Well {
        property alias text: label.text
        property color ink

        Layout.fillWidth: true
        Layout.preferredHeight: 52
        visible: !result.bound

        Label {
            id: label

            anchors.fill: parent
            size: 22
            color: Qt.lighter(parent.ink, 1.45)
            bold: true
            fit: true
            align: Label.Center
        }
    }

    tint: Theme.violet

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.space
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            text: result.bound ? "بازیکن جدید شما" : "نتیجه ترکیب"
            size: Theme.strong
            bold: true
            align: Label.Center
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            PlayerCardController {
                id: result

                objectName: "fuse-result"
                anchors.centerIn: parent
                visible: bound
                width: 216
                card: panel.fuse.cardController
                isPlayer: false
            }
            ProgressRing {
                anchors.centerIn: parent
                visible: !result.bound
                width: Math.min(200, parent.height - Theme.gap)
                height: width
                thickness: 12
                value: panel.fuse.chanceFill

                Behavior on value {
                    NumberAnimation { duration: Theme.fade }
                }
                Picture {
                    anchors.centerIn: parent
                    key: "art/fuse"
                    size: parent.width * 0.68
                }
            }
        }
        Chance {
            objectName: "keep-chance"
            text: panel.fuse.percent1Text
            ink: panel.fuse.percent1Color
        }
        Chance {
            objectName: "rise-chance"
            text: panel.fuse.percent2Text
            ink: panel.fuse.percent2Color
        }
        Amount {
            objectName: "legendary-price"
            Layout.alignment: Qt.AlignHCenter
            visible: value > 0
            type: "Gem"
            value: panel.fuse.legendaryUpgradePrice ?? 0
        }
    }
}
