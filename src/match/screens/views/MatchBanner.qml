import QtQuick
import Velquarin

// What crosses the pitch when play stops: a goal, the break and the final whistle.
Item {
    id: banner

    readonly property string moment: Scene.MatchUIManager.moment

    Loader {
        anchors.centerIn: parent
        active: banner.moment === "Goal"

        sourceComponent: GoalCelebration {
            readonly property bool isHome: Scene.MatchUIManager.isHomePossession

            team: isHome ? Scene.MatchUIManager.homeTeam : Scene.MatchUIManager.awayTeam
            kit: isHome ? Scene.MatchVisualManager.homeKit : Scene.MatchVisualManager.awayKit
        }
    }
    Loader {
        anchors.centerIn: parent
        active: banner.moment === "Break" || banner.moment === "FullTime"

        sourceComponent: MatchCaption {
            text: banner.moment === "Break" ? "پایان نیمه" : "پایان بازی"
            glyph: "whistle"
        }
    }
}
