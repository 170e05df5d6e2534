import QtQuick
import QtQuick.Layouts
import Velquarin

// The club, the overall of its eleven with the bonus of the team of the week, and the total of its squad.
Panel {
    // The overall that closes the ring.
    readonly property int fullOverall: 110

    ColumnLayout {
        anchors { fill: parent; margins: Theme.space; topMargin: 12; bottomMargin: 10 }
        spacing: 4

        RowLayout {
            spacing: Theme.gap

            Picture {
                size: 40
                key: Scene.GamePlanTeamManager.teamLogo
            }

            Label {
                Layout.fillWidth: true
                text: Scene.GamePlanTeamManager.teamName
                size: 22
                bold: true
                fit: true
            }
        }

        RowLayout {
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: false
                spacing: 2

                ProgressRing {
                    Layout.preferredWidth: 124
                    Layout.preferredHeight: 124
                    value: Scene.FormationOverall.overallPower / fullOverall

                    Label {
                        objectName: "formation-overall"
                        anchors.centerIn: parent
                        text: Scene.FormationOverall.overallPower
                        size: Theme.hero
                        bold: true
                    }
                }

                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: "قدرت ترکیب"
                    color: Theme.quiet
                }
            }

            ColumnLayout {
                spacing: Theme.gap

                StatFigure {
                    objectName: "squad-overall"
                    Layout.fillWidth: true
                    caption: "کل تیم"
                    text: String(Scene.SquadOverall.overallPower)
                }

                StatFigure {
                    objectName: "week-bonus"
                    Layout.fillWidth: true
                    visible: Scene.FormationOverall.TOWOverall > 0
                    caption: "تیم هفته"
                    text: "+" + Scene.FormationOverall.TOWOverall
                    ink: Theme.gold
                }
            }
        }
    }
}
