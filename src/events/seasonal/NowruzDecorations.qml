import QtQuick
import Velquarin

// A branch in blossom over each top corner of its parent.
Item {
    component Branch: Picture {
        key: "art/blossom-branch"
        width: 168
        height: 84
    }

    objectName: "nowruz-decorations"
    anchors.fill: parent
    visible: Scene.NowruzPanel.panels

    Branch {}

    Branch {
        x: parent.width
        transform: Scale { xScale: -1 }
    }
}
