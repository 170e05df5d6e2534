import QtQuick
import QtQuick.Layouts
import Velquarin

// The crest, the names, the coach and the figures of the club that is being viewed, and its likes.
Panel {
    id: summary

    readonly property var profile: Scene.ViewUserAccountManager

    component Fact: RowLayout {
        property alias name: caption.text
        property alias value: figure.text

        Label {
            id: caption

            color: Theme.quiet
        }
        Label {
            id: figure

            Layout.fillWidth: true
            bold: true
            fit: true
            color: Theme.gold
            align: Label.End
        }
    }

    tint: Theme.blue

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.space
        spacing: Theme.gap

        GlowingCrest {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillHeight: true
            key: summary.profile.teamLogo
            size: summary.profile.isAi ? 220 : 136
        }
        Label {
            objectName: "team-name"
            Layout.fillWidth: true
            text: summary.profile.teamName
            size: 28
            bold: true
            fit: true
            align: Label.Center
        }
        Label {
            objectName: "username"
            Layout.fillWidth: true
            Layout.topMargin: -Theme.gap
            visible: !summary.profile.isAi
            text: summary.profile.username
            color: Theme.gold
            fit: true
            align: Label.Center
        }
        Well {
            Layout.fillWidth: true
            implicitHeight: facts.implicitHeight + Theme.margin

            ColumnLayout {
                id: facts

                anchors.fill: parent
                anchors.margins: 12
                spacing: 4

                RowLayout {
                    spacing: 12

                    StaffSmallItem {
                        member: summary.profile.headcoach
                        size: 72
                        showsName: false
                    }
                    Label {
                        Layout.fillWidth: true
                        text: summary.profile.headcoach.staffName || "بدون مربی"
                        bold: true
                        wrap: true
                    }
                }
                Fact { name: "قدرت ترکیب"; value: summary.profile.formationOverall }
                Fact { name: "قدرت کل تیم"; value: summary.profile.squadOverall }
                Fact { name: "سیستم"; value: summary.profile.formationType }
                Fact { name: "تاکتیک"; value: summary.profile.tacticType }
            }
        }
        Button {
            objectName: "like"
            Layout.fillWidth: true
            visible: !summary.profile.isAi
            kind: Scene.LikeManager.likePanel ? Button.Danger : Button.Secondary
            glyph: "heart"
            text: Scene.LikeManager.likes + " پسند"
            onTapped: Scene.LikeManager.Like()
        }
    }
}
