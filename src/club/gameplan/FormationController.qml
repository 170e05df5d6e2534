import QtQuick
import Velquarin

// One button of the formation chooser: the shape on a small pitch, above its name.
TapArea {
    id: button

    required property var modelData
    readonly property bool isCurrent: modelData.formationType === Scene.FormationVisual.formationType

    objectName: modelData.formationType
    Accessible.name: modelData.formationName
    onTapped: Scene.FormationManager.ChangeFormationSave(modelData.formationType)

    Panel {
        anchors.fill: parent
        radius: Theme.smallRadius
        highlighted: button.isCurrent
    }

    PitchGrass {
        id: pitch
        anchors { fill: parent; margins: Theme.gap; bottomMargin: 42 }

        Repeater {
            model: button.modelData.spots

            Rectangle {
                required property var modelData
                required property int index

                x: modelData.x * pitch.width - radius
                y: modelData.y * pitch.height - radius
                width: 14
                height: 14
                radius: 7
                color: index === 0 ? Theme.gold : button.isCurrent ? Theme.lime : Theme.white
                border.color: Theme.night
            }
        }
    }

    Label {
        anchors { top: pitch.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        text: button.modelData.formationName
        color: button.isCurrent ? Theme.lime : Theme.text
        bold: true
    }
}
