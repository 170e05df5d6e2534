import QtQuick
import QtQuick.Layouts
import Velquarin

ColumnLayout {
    id: tab

    readonly property var invite: Scene.InviteUiManager

    spacing: Theme.space

    Panel {
        Layout.fillWidth: true
        Layout.fillHeight: true
        tint: Qt.darker(Theme.teal, 1.25)

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.margin

            ColumnLayout {
                spacing: 12

                Label {
                    Layout.fillWidth: true
                    text: tab.invite.reward
                    size: Theme.title
                    color: Theme.gold
                    bold: true
                    markup: true
                }

                Well {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 96

                    Label {
                        anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                        text: "کد دعوت شما"
                        color: Theme.quiet
                    }
                    Label {
                        objectName: "invite-code"
                        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                        text: tab.invite.inviteCode
                        size: Theme.hero
                        bold: true
                        latin: true
                    }
                }

                RowLayout {
                    spacing: 12

                    Button {
                        objectName: "share"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        kind: Button.Gold
                        glyph: "share"
                        text: "ارسال برای دوستان"
                        onTapped: tab.invite.Share()
                    }
                    Button {
                        objectName: "copy"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        glyph: "copy"
                        text: "کپی کد"
                        onTapped: tab.invite.Copy()
                    }
                }

                Label {
                    objectName: "total-invite"
                    Layout.fillWidth: true
                    text: tab.invite.totalInvite
                    size: Theme.strong
                    markup: true
                }
            }

            GlowingCrest {
                key: "art/invite"
                size: 280
            }
        }
    }

    Panel {
        Layout.fillWidth: true
        Layout.preferredHeight: 160

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: 12

            Label {
                Layout.fillWidth: true
                text: tab.invite.invitedBy || "دوستی تو را دعوت کرده؟ کدش را وارد کن تا هر دو جایزه بگیرید."
                size: Theme.strong
                bold: true
                color: tab.invite.submitButton ? Theme.text : Theme.lime
            }

            CodeEntry {
                objectName: "inviter"
                enabled: tab.invite.submitButton
                placeholder: "کد معرف"
                text: tab.invite.inputField
                onEdited: text => tab.invite.inputField = text
                onSubmitted: tab.invite.Submit()
            }
        }
    }
}
