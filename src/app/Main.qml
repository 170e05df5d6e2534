import QtQuick
import Velquarin

// The canvas: 720 units high, 1280 to 1680 wide, scaled to the window. Its layers follow from the bottom up.
Item {
    id: main

    anchors.fill: parent

    Shortcut {
        sequences: ["Escape", "Back"]
        onActivated: Routes.goBack()
    }
    Binding {
        target: Theme
        property: "pixelScale"
        value: canvas.scale * main.Screen.devicePixelRatio
        restoreMode: Binding.RestoreNone
    }
    Item {
        id: canvas

        anchors.centerIn: parent
        width: Math.max(1280, Math.min(1680, Math.round(main.width / Math.max(1, main.height) * height)))
        height: 720
        scale: Math.max(0.1, Math.min(main.width / width, main.height / height))
        clip: true
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true

        Backdrop {
            anchors.fill: parent
            quiet: true
        }
        CanvasController {
            anchors.fill: parent
            anchors.topMargin: header.visible ? header.height : 0
        }
        Header {
            id: header

            width: parent.width
            visible: Routes.current !== null && !Routes.current.bare
        }
        Overlays { anchors.fill: parent }
    }
}
