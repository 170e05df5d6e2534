import QtQuick
import Velquarin

// Covers the whole window, above whatever opened before it, wherever it is declared. It asks to be closed with
// `dismissed`; its owner then clears `open`.
Item {
    id: modal

    property bool open: true
    property alias scrim: shade.color

    signal dismissed

    function raise() {
        if (open)
            z = ++Layers.topZ;
    }

    parent: Layers.dialogs
    anchors.fill: parent
    visible: open
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    onOpenChanged: {
        raise();
        InputGuard.layerChanged();
    }
    Component.onCompleted: {
        raise();
        if (open)
            InputGuard.layerChanged();
    }
    // What it covered is under the finger again.
    Component.onDestruction: if (open) InputGuard.layerChanged()

    Rectangle {
        id: shade

        anchors.fill: parent
        color: Theme.scrim
    }
    InputBlocker {}
    BackHandler { onBack: modal.dismissed() }
    CanvasSmoothActivator {}
}
