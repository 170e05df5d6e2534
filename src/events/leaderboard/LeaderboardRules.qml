import QtQuick
import QtQuick.Layouts
import Velquarin

// How the boards work, and what each result and final place is worth.
Sheet {
    readonly property var table: Scene.LeaderboardConditionsManager

    title: "راهنمای امتیازها"

    Panel {
        id: instructions

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 460

        ScrollColumn {
            anchors { fill: parent; margins: Theme.space }
            spacing: 12

            ContestRule {
                glyph: "ball"
                text: "امتیاز هر بازی فصل به جدول هفتگی، ماهانه و فصلی لیگ شما اضافه می‌شود."
            }
            ContestRule {
                glyph: "gift"
                text: "در پایان هر دوره، جایزه نفرات برتر به صندوق پیام می‌رسد و نفر اول نشان می‌گیرد."
            }
            ContestRule {
                glyph: "ticket"
                text: "امتیاز بازی‌ها و رتبه پایانی لیگ و جام حذفی، بلیت قرعه‌کشی می‌آورد."
            }
            ConditionLines {
                width: parent.width
                title: "هر بازی فصل"
                item: table.match
            }
            ConditionLines {
                width: parent.width
                title: "بازی رودررو"
                item: table.vsMode
            }
        }
    }
    ScrollList {
        anchors { fill: parent; leftMargin: instructions.width + Theme.space }
        model: table.leagues
        delegate: Panel {
            id: league

            required property var modelData

            width: ListView.view.width
            height: 132

            RowLayout {
                anchors { fill: parent; margins: 12 }
                spacing: 12

                Picture {
                    key: league.modelData.logo
                    size: 80
                }
                ConditionLines {
                    Layout.fillWidth: true
                    title: league.modelData.name
                    item: league.modelData.league
                    columns: 2
                }
                ConditionLines {
                    Layout.preferredWidth: 200
                    title: "جام حذفی"
                    item: league.modelData.knockout
                    columns: 1
                }
            }
        }
    }
}
