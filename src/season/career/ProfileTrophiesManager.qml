import QtQuick
import Velquarin

// A TrophyCabinet, with a tab for the leagues, one for the cups and one for the tournaments.
Item {
    id: shelves

    required property var cabinet

    TabBar {
        id: tabs

        anchors.horizontalCenter: parent.horizontalCenter
        tabs: [
            { key: "leagues", text: "لیگ" },
            { key: "cups", text: "جام حذفی" },
            { key: "tournaments", text: "تورنمنت" },
        ]
        current: "leagues"
        onPicked: key => current = key
    }
    Grid {
        id: grid

        anchors { fill: parent; topMargin: tabs.height + Theme.gap }
        columns: 5
        spacing: Theme.gap

        Repeater {
            model: shelves.cabinet[tabs.current]

            CareerStatsEntryUI {
                width: Math.floor((grid.width + grid.spacing) / grid.columns) - grid.spacing
                height: Math.floor((grid.height - grid.spacing) / 2)
            }
        }
    }
}
