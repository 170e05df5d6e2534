import QtQuick
import Velquarin

// The floodlit ground with the next match on it, or the invitation to a season.
Item {
    id: stage

    property real crestSize: 132
    property real padding: Theme.space

    Picture {
        anchors.fill: parent
        key: "art/match-tile"
        cover: true
        radius: Theme.radius
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        border.color: Theme.edge
    }
    MatchFaceOff {
        objectName: "next-match"
        anchors { top: parent.top; left: parent.left; right: parent.right; margins: stage.padding }
        anchors.topMargin: Theme.space
        visible: Scene.NextMatchPanel.panel
        match: Scene.NextMatchPanel.match
        crestSize: stage.crestSize
    }
    SeasonInvitation {
        anchors { top: parent.top; left: parent.left; right: parent.right; margins: Theme.space }
        visible: Scene.CompetitionGameButtonsManager.startNewSeason
    }
}
