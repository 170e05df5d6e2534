import QtQuick
import QtQuick.Layouts
import Velquarin

// One winner of the draw. A tap opens his profile.
TapArea {
    id: row

    required property var modelData

    objectName: "winner"
    height: 88
    pressedScale: 0.99
    Accessible.name: modelData.nickName
    onTapped: Scene.ViewUserAccountController.OnClick(modelData.deviceId)

    Well { anchors.fill: parent }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.space; rightMargin: Theme.margin }
        spacing: Theme.space

        Picture {
            key: row.modelData.image
            size: Theme.touch
        }

        Column {
            Layout.fillWidth: true

            Label {
                width: parent.width
                text: row.modelData.nickName
                size: Theme.strong
                bold: true
            }
            Label {
                width: parent.width
                text: row.modelData.teamName
                color: Theme.quiet
            }
        }

        Label {
            text: row.modelData.code
            size: Theme.title
            color: Theme.gold
            bold: true
            latin: true
        }
    }
}
