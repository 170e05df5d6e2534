import QtQuick
import QtQuick.Layouts
import Velquarin

// Chooses the league whose boards show.
Dialog {
    readonly property var menu: Scene.LeaderboardLeagueTypeMenuManager

    title: "انتخاب لیگ"
    panelWidth: 1080
    onDismissed: menu.SetPanel(false)

    Grid {
        Layout.alignment: Qt.AlignHCenter
        columns: 5
        spacing: 12

        Repeater {
            model: menu.leagues

            Tile {
                required property var modelData

                objectName: "league-" + modelData.type
                width: 196
                height: 190
                picture: modelData.logo
                title: modelData.name
                tint: modelData.type === menu.current ? Theme.teal : Theme.panelTop
                onTapped: menu.SwitchCanvas(modelData.type)
            }
        }
    }
}
