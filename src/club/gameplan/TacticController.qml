import QtQuick
import Velquarin

// One button of the tactic chooser: the idea as a coach would chalk it, above its name.
TapArea {
    id: button

    required property var modelData
    readonly property bool isCurrent: modelData.tacticType === Scene.TacticVisual.tacticType

    objectName: modelData.tacticType
    Accessible.name: modelData.tacticName
    onTapped: Scene.TacticManager.ChangeTacticSave(modelData.tacticType)

    Panel {
        anchors.fill: parent
        highlighted: button.isCurrent
    }

    PitchGrass {
        id: pitch
        anchors { fill: parent; margins: 10; bottomMargin: 52 }

        Picture {
            anchors.fill: parent
            key: "tactics/" + button.modelData.tacticType
        }
    }

    Label {
        anchors { top: pitch.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        text: button.modelData.tacticName
        size: Theme.strong
        color: button.isCurrent ? Theme.lime : Theme.text
        bold: true
    }
}
