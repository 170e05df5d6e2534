pragma Singleton
import QtQuick

// What the pages share at run time: the layer that dialogs move to, and who takes the next back press.
QtObject {
    property Item dialogs
    property int topZ: 0
    property var backHandlers: []

    // False when no page or dialog wanted it.
    function goBack() {
        const handler = backHandlers.reduce((top, next) => top && top.blocking && !next.blocking ? top : next, null);
        handler?.back();
        return handler !== null;
    }
}
