import QtQuick
import QtQuick.Layouts
import Velquarin

// The line-up: the eleven on the pitch above the bench, and beside them the team's strength and its plan.
Item {
    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: Theme.space

        GamePlanSidebar {
            Layout.fillWidth: false
            Layout.preferredWidth: 264
        }

        ColumnLayout {
            spacing: Theme.gap

            LineUpPitch {
                objectName: "pitch"
                Layout.fillWidth: true
                Layout.fillHeight: true
                cards: Scene.GamePlanSquadManager.onBoardPlayers
                cardView: MovableCard {
                    width: parent.width
                    card: parent.card
                    hand: draggedCard
                }
            }

            Bench {
                Layout.fillWidth: true
                Layout.preferredHeight: 140
                hand: draggedCard
            }
        }
    }

    DraggedCard { id: draggedCard }

    Loader {
        active: Scene.FormationManager.formationsPanel
        sourceComponent: FormationChooser {}
    }

    Loader {
        active: Scene.TacticManager.tacticPanel
        sourceComponent: TacticChooser {}
    }
}
