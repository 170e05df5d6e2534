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

        sourceComponent: Panel {
            width: 440
            height: 112
            radius: height / 2
            border.color: Theme.gold
            border.width: 2

            NumberAnimation on scale { from: 0.4; to: 1; duration: Theme.fade; easing.type: Easing.OutBack }
            Row {
                anchors.centerIn: parent
                spacing: Theme.space

                Label {
                    text: banner.moment === "Break" ? "پایان نیمه" : "پایان بازی"
                    size: Theme.hero
                    bold: true
                }
                Glyph {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "whistle"
                    size: 60
                    color: Theme.gold
                }
            }
        }
    }
}
