import QtQuick
import Velquarin

// The row of leagues that a season can be played in.
ScrollList {
    objectName: "leagues"
    orientation: ListView.Horizontal
    spacing: Theme.space
    model: Scene.LeagueSelection.cards
    delegate: SelectCompetitionItem {
        height: ListView.view.height
    }
    Component.onCompleted: Scene.LeagueSelection.Initialize()
}
