import QtQuick
import QtQuick.Layouts
import Velquarin

StarterStep {
    id: step

    function submit() {
        Scene.StarterAnalyticsLogger.LogFinishButtonClick();
        Scene.AccountTeamNameManager.Submit();
    }

    title: "باشگاه تو"
    hint: "نشان یک باشگاه را بردار و نام دلخواهت را روی آن بگذار."

    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Row {
            anchors.centerIn: parent
            spacing: Theme.margin

            GlowingCrest {
                key: Scene.AccountTeamManager.logo
                size: 240
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: 300
                spacing: Theme.space

                Label {
                    objectName: "chosen-club"
                    width: parent.width
                    text: Scene.AccountTeamManager.teamName
                    size: Theme.title
                    bold: true
                    fit: true
                    align: Label.Center
                }
                Button {
                    objectName: "change-club"
                    width: parent.width
                    glyph: "swap"
                    text: "تغییر باشگاه"
                    onTapped: Scene.SwitchTeamManager.Active()
                }
            }
        }
    }
    NameField {
        objectName: "club-name"
        Layout.fillWidth: true
        placeholder: "نام تیم"
        text: Scene.AccountTeamNameManager.input
        onEdited: text => Scene.AccountTeamNameManager.input = text
        onAccepted: step.submit()
    }
    Button {
        objectName: "finish"
        Layout.fillWidth: true
        kind: Button.Primary
        text: "ثبت نام تیم"
        onTapped: step.submit()
    }
}
