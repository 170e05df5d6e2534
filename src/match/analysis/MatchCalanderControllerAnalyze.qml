import QtQuick
import Velquarin

// One coming fixture of the analysis screen. A tap opens it.
TapArea {
    id: cell

    required property var modelData
    required property int index

    objectName: "fixture"
    height: row.implicitHeight
    pressedScale: 0.99
    onTapped: Scene.AnalyzeManager.InitializeData(index)

    MatchRowUI {
        id: row

        anchors.fill: parent
        match: cell.modelData
    }
}
