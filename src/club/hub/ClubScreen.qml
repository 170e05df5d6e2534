import QtQuick
import QtQuick.Layouts
import Velquarin

// The hub of the club: its home ground, its fans, the staff on duty, and the way to fusing.
Page {
    title: "باشگاه"

    component Fans: RowLayout {
        property alias glyph: symbol.name
        property alias caption: captionLabel.text
        property alias text: figure.text

        spacing: Theme.space

        Glyph {
            id: symbol

            size: 52
            color: Theme.sky
        }
        ColumnLayout {
            spacing: -4

            Label {
                id: captionLabel

                color: Theme.quiet
            }
            Label {
                id: figure

                Layout.fillWidth: true
                size: Theme.title
                bold: true
            }
        }
    }

    GridLayout {
        anchors.fill: parent
        columns: 2
        rowSpacing: Theme.space
        columnSpacing: Theme.space

        TapArea {
            objectName: "to-Stadium"
            Layout.fillWidth: true
            Layout.fillHeight: true
            pressedScale: 0.99
            Accessible.name: "ورزشگاه"
            onTapped: Scene.FacilityMenuManager.SwitchTo("Stadium")

            StadiumBanner {
                anchors.fill: parent
                stadium: Scene.StadiumManager.currentStadium
                nameSize: 36

                Chip {
                    text: "ورزشگاه‌ها و امکانات"
                    size: Theme.strong
                    glyph: "wrench"
                    tint: Theme.lime
                    filled: true
                }
            }
        }
        CanvasSwitcher {
            Layout.preferredWidth: 304
            Layout.fillHeight: true
            canvasType: "Fuse"
            title: "ترکیب بازیکن"
            note: "سه کارت، یک کارت بهتر"
            picture: "art/fuse"
            tint: Theme.violet
        }
        RowLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: 184
            spacing: Theme.space

            StaffPost {
                kind: "HeadCoach"
                title: "سرمربی"
                post: Scene.HeadcoachManager
                vacantIcon: "icons/Headcoach"
                tint: Theme.blue
            }
            StaffPost {
                kind: "TrainingCoach"
                title: "مربی تمرین"
                post: Scene.TrainingCoachManager
                vacantIcon: "icons/TrainingCoach"
                tint: Theme.teal
            }
            StaffPost {
                kind: "Doctor"
                title: "دکتر تیم"
                post: Scene.DoctorManager
                vacantIcon: "icons/Doctor"
                tint: Theme.rose
            }
        }
        Panel {
            objectName: "fanbase"
            Layout.preferredWidth: 304
            Layout.preferredHeight: 184

            ColumnLayout {
                anchors { fill: parent; margins: Theme.space; leftMargin: Theme.margin }

                Fans {
                    glyph: "fans"
                    caption: "هواداران باشگاه"
                    text: Scene.FanbaseManager.fanbaseTxt
                }
                Fans {
                    glyph: "ticket"
                    caption: "تماشاگران هر بازی"
                    text: Scene.FanbaseManager.attendance
                }
            }
        }
    }
}
