import QtQuick
import Velquarin

// Takes Escape and the back key while it is visible and enabled. The one that appeared last goes first.
Item {
    id: handler

    // Goes before all others, as the panels above the dialogs must.
    property bool blocking: false
    readonly property bool active: visible && enabled

    signal back

    function enlist(wanted) {
        const others = Layers.backHandlers.filter(other => other !== handler);
        Layers.backHandlers = wanted ? [...others, handler] : others;
    }

    onActiveChanged: enlist(active)
    Component.onCompleted: enlist(active)
    Component.onDestruction: enlist(false)
}
