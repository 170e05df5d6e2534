import QtQuick
import Velquarin

// The details screen's pages about one card: each has a tab, and fills `page` while that tab is the current one.
Panel {
    TabBar {
        id: tabBar
        anchors { top: parent.top; left: parent.left; margins: Theme.gap }
        tabs: [{ key: "stats", text: "ویژگی‌ها" }, { key: "boosters", text: "بوستر" }, { key: "skills", text: "اسکیل" }]
        current: "stats"
        onPicked: key => current = key
    }

    Item {
        id: page
        anchors { top: tabBar.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        anchors { margins: Theme.space; topMargin: Theme.gap }

        Grid {
            id: stats
            anchors.fill: parent
            visible: tabBar.current === "stats"
            rows: 12
            flow: Grid.TopToBottom
            columnSpacing: Theme.margin

            Repeater {
                model: Scene.PlayerDetailsManager.overalls

                PlayerOverallItem {
                    required property var modelData

                    width: (stats.width - stats.columnSpacing) / 2
                    height: stats.height / stats.rows
                    rating: modelData
                }
            }
        }

        PlayerAddOnList {
            anchors.fill: parent
            visible: tabBar.current === "boosters"
            list: Scene.PlayerBoosterManager
            addButton: Scene.AddBoosterButtonManager
        }

        PlayerAddOnList {
            anchors.fill: parent
            visible: tabBar.current === "skills"
            list: Scene.PlayerSkillManager
            addButton: Scene.AddSkillButtonManager
        }
    }
}
