import QtQuick
import Velquarin

// All the tactics, from the most careful to the boldest.
Sheet {
    objectName: "tactics"
    title: "انتخاب تاکتیک"
    onDismissed: Scene.TacticManager.ActivePanel(false)

    Grid {
        id: grid
        anchors.fill: parent
        columns: 4
        spacing: Theme.space

        Repeater {
            model: Scene.TacticManager.tacticsController

            TacticController {
                width: (grid.width - 3 * grid.spacing) / 4
                height: (grid.height - 2 * grid.spacing) / 3
            }
        }
    }
}
