import QtQuick
import Velquarin

// A bracket whose two halves close in from the edges, and meet in the final under the trophy.
Item {
    id: bracket

    readonly property int gap: Theme.space
    readonly property int namesHeight: 32
    readonly property real columnPitch: (width + gap) / (2 * Math.max(2, Scene.BracketPanel.rounds.count))
    readonly property real middle: (height + namesHeight) / 2

    objectName: "bracket"

    component Round: BracketColumn {
        required property var modelData
        required property int index
        readonly property real fromMiddle: (Scene.BracketPanel.rounds.count - 1 - index) * bracket.columnPitch + gap / 2

        x: bracket.width / 2 + (isLeftHalf ? -fromMiddle - width : fromMiddle)
        y: bracket.namesHeight
        width: bracket.columnPitch - gap
        height: bracket.height - y
        gap: bracket.gap
        name: modelData.name
        ties: isLeftHalf ? modelData.matchesLeft : modelData.matchesRight
        isFirstRound: index === 0
    }

    Picture {
        anchors.centerIn: trophy
        size: 240
        key: "art/glow"
        opacity: 0.6
    }
    Picture {
        id: trophy

        anchors { top: parent.top; bottom: finalMatch.top; horizontalCenter: parent.horizontalCenter }
        anchors.bottomMargin: Theme.gap
        width: 160
        key: Scene.CompetitionTitlesHandler.trophyIcon
    }
    Rectangle {
        anchors { top: finalMatch.bottom; horizontalCenter: parent.horizontalCenter }
        width: 2
        height: bracket.middle - y
        visible: Scene.BracketPanel.rounds.count > 0
        color: Theme.edgeBright
    }
    Chip {
        anchors { top: finalMatch.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        text: "فینال"
        tint: Theme.gold
        filled: true
    }
    BracketMatchUI {
        id: finalMatch

        objectName: "final"
        anchors.horizontalCenter: parent.horizontalCenter
        y: bracket.middle - height - Theme.touch - 2 * Theme.margin
        width: 280
        tint: Theme.blue
        border.color: highlighted ? Theme.lime : Theme.gold
        tie: Scene.BracketPanel.finalMatch
    }
    Picture {
        anchors { bottom: parent.bottom; bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        size: 144
        key: Scene.CompetitionTitlesHandler.logo
    }
    Repeater {
        model: Scene.BracketPanel.rounds
        delegate: Round { isLeftHalf: true }
    }
    Repeater {
        model: Scene.BracketPanel.rounds
        delegate: Round { isLeftHalf: false }
    }
}
