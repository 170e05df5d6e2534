pragma Singleton
import QtQuick

// What the pages share at run time: the layer that dialogs move to, who takes the next back press, and where the busy
// overlay's spinner sits.
QtObject {
    property Item dialogs
    // A place that a screen keeps clear for the spinner, where it hides nothing that the screen shows; when no screen
    // names one, the spinner sits in the middle. Its parent must not move against the canvas.
    property Item busySpot
    property int topZ: 0
    property var backHandlers: []

    // False when no page or dialog wanted it.
    function goBack() {
        const handler = backHandlers.reduce((top, next) => top && top.blocking && !next.blocking ? top : next, null);
        handler?.back();
        return handler !== null;
    }
}
