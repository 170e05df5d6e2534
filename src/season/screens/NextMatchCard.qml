import QtQuick
import QtQuick.Layouts
import Velquarin

// The next match with the ways to prepare for it and to play it; after the last match, the way to a new season.
MatchStage {
    id: card

    readonly property var offered: Scene.CompetitionGameButtonsManager

    signal newSeasonWanted

    crestSize: 160
    padding: Theme.gap

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
        spacing: 12

        // The ways to study the next opponent share this row, each with `Layout.fillWidth`.
        RowLayout {
            visible: card.offered.playNextMatch
            spacing: 12

            Button {
                objectName: "lineup"
                Layout.fillWidth: true
                glyph: "shirt"
                text: "ترکیب"
                size: Theme.body
                onTapped: Scene.CanvasManager.SwitchCanvas("Formation")
            }
            OpponentViewButton {
                Layout.fillWidth: true
                size: Theme.body
            }
        }
        Button {
            objectName: "play"
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            visible: card.offered.playNextMatch
            kind: Button.Primary
            text: "شروع مسابقه"
            size: Theme.title
            onTapped: Scene.NextMatchPanel.PlayNextMatch()

            Chip {
                anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: parent.verticalCenter }
                anchors.verticalCenterOffset: -2
                color: Theme.ink
                glyph: "bolt"
                text: Scene.EnergyManager.energyCost
                size: Theme.strong
                tint: Theme.gold
            }
        }
        Button {
            objectName: "new-season"
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            visible: card.offered.startNewSeason
            kind: Button.Primary
            text: "شروع فصل جدید"
            size: Theme.title
            onTapped: card.newSeasonWanted()
        }
    }
}
