import QtQuick
import QtQuick.Layouts
import Velquarin

// The places of a raid that win a prize, with their records.
ColumnLayout {
    id: table

    readonly property int cellWidth: 76
    readonly property var figures: [
        { field: "totalMatch", title: "بازی" },
        { field: "win", title: "برد" },
        { field: "draw", title: "مساوی" },
        { field: "lose", title: "باخت" },
        { field: "goalFor", title: "زده" },
        { field: "goalRecived", title: "خورده" },
        { field: "goalDevide", title: "تفاضل" },
        { field: "score", title: "امتیاز" },
    ]

    component Record: FootballRaidRow {
        id: record

        Repeater {
            model: table.figures

            Label {
                required property var modelData

                objectName: modelData.field
                Layout.preferredWidth: table.cellWidth
                text: record.entry[modelData.field]
                size: bold ? 28 : 22
                bold: modelData.field === "score"
                color: bold ? record.textColor : Theme.quiet
                align: Label.Center
            }
        }
    }

    spacing: Theme.gap

    RowLayout {
        Layout.leftMargin: Theme.space
        Layout.rightMargin: Theme.space
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: Scene.FootballRaidController.note
            color: Theme.gold
            fit: true
        }
        Repeater {
            model: table.figures

            Label {
                required property var modelData

                Layout.preferredWidth: table.cellWidth
                text: modelData.title
                color: Theme.quiet
                align: Label.Center
            }
        }
    }
    ScrollList {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 6
        model: Scene.FootballRaidController.leaderboard
        delegate: Record {
            required property var modelData

            entry: modelData
        }
    }
    Record {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touch
        visible: rank > list.count
        entry: Scene.FootballRaidController.own
    }
}
