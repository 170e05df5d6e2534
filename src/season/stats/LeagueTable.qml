import QtQuick
import QtQuick.Layouts
import Velquarin

// The whole league, scrolled to the user's row, beside its trophy and the key to the marked places.
RowLayout {
    spacing: Theme.space

    Component.onCompleted: Qt.callLater(standingNavigator.navigateToItemSmooth, Scene.LeagueStandingsPanel.userRow,
                                        ListView.Contain)

    Panel {
        Layout.fillWidth: true
        Layout.fillHeight: true

        StandingTable {
            id: table

            anchors { fill: parent; margins: Theme.gap }
            rows: Scene.LeagueStandingsPanel.rows
        }
        ScrollNavigator {
            id: standingNavigator

            view: table.list
        }
    }
    Panel {
        Layout.preferredWidth: 288
        Layout.fillHeight: true
        tint: Theme.blue

        ColumnLayout {
            anchors { fill: parent; margins: Theme.space }
            spacing: Theme.gap

            Picture {
                Layout.alignment: Qt.AlignHCenter
                size: 120
                key: Scene.CompetitionTitlesHandler.logo
            }
            Picture {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: Theme.space
                key: Scene.CompetitionTitlesHandler.trophyIcon
            }
            Repeater {
                model: Scene.LeagueStandingsPanel.tournamentPromotes

                RowLayout {
                    id: promote

                    required property var modelData

                    spacing: Theme.gap

                    PromotionMark { color: promote.modelData.color }
                    Label {
                        Layout.fillWidth: true
                        text: promote.modelData.text
                        fit: true
                    }
                }
            }
        }
    }
}
