import QtQuick
import QtQuick.Layouts
import Velquarin

// The club and its manager, the ways to change them, and the leaderboard badges.
ColumnLayout {
    spacing: Theme.space

    Panel {
        Layout.fillWidth: true
        Layout.fillHeight: true
        tint: Theme.blue

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.margin }
            spacing: Theme.space

            GlowingCrest { key: Scene.ProfileTeamManager.teamLogo }
            Column {
                Layout.fillWidth: true
                spacing: 4

                Label {
                    objectName: "team-name"
                    width: parent.width
                    text: Scene.ProfileTeamManager.teamName
                    size: 38
                    bold: true
                    fit: true
                }
                Label {
                    objectName: "profile-name"
                    width: parent.width
                    text: "سرمربی: " + Scene.ProfileManager.profileName
                    size: Theme.strong
                    color: Theme.gold
                    fit: true
                }
                AccountId { anchors.left: parent.left }
                Row {
                    anchors.left: parent.left
                    spacing: Theme.gap

                    Chip {
                        glyph: "fans"
                        text: "هواداران: " + Scene.FanbaseManager.fanbaseTxt
                    }
                    Chip {
                        glyph: "ticket"
                        text: "تماشاگران: " + Scene.FanbaseManager.attendance
                    }
                }
            }
            Column {
                spacing: 12

                Button {
                    objectName: "rename-manager"
                    width: 240
                    glyph: "user"
                    text: "تغییر نام سرمربی"
                    size: Theme.body
                    onTapped: Scene.ChangeNameManager.Active()

                    Loader {
                        active: Scene.ChangeNameManager.panel
                        sourceComponent: RenameDialog {
                            form: Scene.ChangeNameManager
                            title: "تغییر نام سرمربی"
                        }
                    }
                }
                Button {
                    objectName: "rename-club"
                    width: 240
                    glyph: "edit"
                    text: "تغییر نام تیم"
                    size: Theme.body
                    onTapped: Scene.ChangeTeamNameManager.Active()

                    Loader {
                        active: Scene.ChangeTeamNameManager.panel
                        sourceComponent: RenameDialog {
                            form: Scene.ChangeTeamNameManager
                            title: "تغییر نام تیم"
                        }
                    }
                }
                Button {
                    objectName: "change-club"
                    width: 240
                    glyph: "shield"
                    text: "تغییر باشگاه"
                    size: Theme.body
                    onTapped: Scene.SwitchTeamManager.Active()
                }
            }
        }
    }
    Panel {
        Layout.fillWidth: true
        Layout.preferredHeight: 264

        Label {
            anchors { top: parent.top; left: parent.left; topMargin: 10; leftMargin: Theme.margin }
            text: "نشان‌های رتبه‌بندی"
            size: Theme.strong
            bold: true
        }
        ProfileBadgePages {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 212
            badges: Scene.ProfileGameplayDataManager.leaderboard
        }
    }
}
