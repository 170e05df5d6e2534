import QtQuick
import QtQuick.Layouts
import Velquarin

// The view of CompetitionFinishRewards. The trophy shines only for its winner.
Dialog {
    id: dialog

    readonly property var finish: Scene.CompetitionFinishRewards

    objectName: "finish"
    title: finish.trophyName
    closable: false
    panelWidth: 720
    onDismissed: finish.Done()
    Component.onCompleted: {
        if (finish.isChampion)
            Scene.SoundManager.Cheer();
    }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 300

        Picture {
            anchors.centerIn: parent
            size: 420
            key: "art/glow"
            tint: dialog.finish.isChampion ? Theme.gold : Theme.sky
            opacity: dialog.finish.isChampion ? 0.9 : 0.35
        }
        Picture {
            anchors.centerIn: parent
            size: 290
            key: dialog.finish.trophyIcon
            opacity: dialog.finish.isChampion ? 1 : 0.55

            NumberAnimation on scale { from: 0.3; to: 1; duration: 600; easing.type: Easing.OutBack }
        }
        Picture {
            anchors { left: parent.left; top: parent.top; leftMargin: Theme.margin }
            size: 96
            key: dialog.finish.leagueIcon
        }
    }
    Well {
        Layout.fillWidth: true
        Layout.preferredHeight: 104

        Row {
            objectName: "rewards"
            anchors.centerIn: parent
            spacing: Theme.touch

            Amount {
                type: "Gem"
                value: dialog.finish.gemReward
                size: 40
            }
            Amount {
                type: "TToken"
                value: dialog.finish.ttokenReward
                size: 40
            }
        }
    }
    Button {
        objectName: "continue"
        Layout.fillWidth: true
        kind: Button.Primary
        text: dialog.finish.gemReward + dialog.finish.ttokenReward > 0 ? "دریافت جایزه" : "ادامه"
        onTapped: dialog.dismissed()
    }
}
