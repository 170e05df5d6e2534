import QtQuick
import Velquarin

// All the formations, each shape's three variants side by side.
Sheet {
    objectName: "formations"
    title: "انتخاب چیدمان"
    onDismissed: Scene.FormationManager.ActivePanel(false)

    Grid {
        id: grid
        anchors.fill: parent
        columns: 6
        spacing: Theme.gap

        Repeater {
            model: Scene.FormationManager.formationsController

            FormationController {
                width: (grid.width - 5 * grid.spacing) / 6
                height: (grid.height - 3 * grid.spacing) / 4
            }
        }
    }
}
