import QtQuick
import QtQuick.Layouts
import Velquarin

// One event of the list. A tap opens its panel.
TapArea {
    id: banner

    required property var modelData
    readonly property bool isOver: modelData.phase === "Ended"

    objectName: "event-" + modelData.phase
    pressedScale: 0.98
    Accessible.name: modelData.title
    onTapped: Scene.TournamentManager.Open(modelData.tournamentId)

    Panel {
        anchors.fill: parent
        highlighted: banner.modelData.isRegistered && !banner.isOver
    }
    ColumnLayout {
        anchors { fill: parent; margins: 10 }
        spacing: Theme.gap

        WebPicture {
            Layout.fillWidth: true
            Layout.preferredHeight: 236
            address: banner.modelData.imageUrl
            fallback: banner.modelData.icon
            cover: true
            radius: Theme.smallRadius
            opacity: banner.isOver ? 0.5 : 1

            Chip {
                anchors { top: parent.top; left: parent.left; margins: Theme.gap }
                visible: banner.modelData.isRegistered
                glyph: "check"
                text: "ثبت نام شده"
                size: Theme.small
                tint: Theme.lime
                filled: true
            }
        }
        Label {
            Layout.fillWidth: true
            text: banner.modelData.title
            size: Theme.title
            bold: true
            fit: true
            align: Label.Center
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                width: parent.width
                text: banner.modelData.description
                color: Theme.quiet
                wrap: true
                maximumLineCount: 3
                align: Label.Center
            }
        }
        Chip {
            Layout.alignment: Qt.AlignHCenter
            glyph: "gift"
            text: banner.modelData.totalRewards
            tint: Theme.lime
        }
        TournamentTimer {
            Layout.fillWidth: true
            Layout.preferredHeight: 76
            text: banner.modelData.timerTxt
            phase: banner.modelData.phase
        }
    }
}
