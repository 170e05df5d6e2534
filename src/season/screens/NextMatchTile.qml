import QtQuick
import Velquarin

// The home screen's large tile.
TapArea {
    id: tile

    objectName: "to-Compotiton"
    pressedScale: 0.98
    Accessible.name: action.text
    onTapped: {
        Scene.StarterAnalyticsLogger.LogMatchButtonClick();
        Scene.CanvasManager.SwitchCanvas("Compotiton");
    }

    MatchStage { anchors.fill: parent }
    Button {
        id: action

        anchors { bottom: parent.bottom; bottomMargin: 20; horizontalCenter: parent.horizontalCenter }
        width: 300
        height: 76
        kind: Button.Primary
        text: Scene.CompetitionGameButtonsManager.startNewSeason ? "شروع فصل جدید" : "مسابقه"
        size: Theme.title
        onTapped: tile.tapped()
    }
}
