import QtQuick
import Velquarin

// A tile that leads to a main screen. Journeys find it as "to-<screen>".
Tile {
    required property string canvasType

    objectName: "to-" + canvasType
    onTapped: Scene.CanvasManager.SwitchCanvas(canvasType)
}
