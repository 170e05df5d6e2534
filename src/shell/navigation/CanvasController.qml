import QtQuick
import Velquarin

// Holds the view of the main screen that is showing.
Loader {
    // The views of all main screens, compiled in the background once the first has shown, so that none waits to be
    // compiled when it first opens. They are its children, or the collector would throw them away.
    property list<Component> compiled
    readonly property bool compiling: compiled.length === 0
                                      || Array.from(compiled).some(view => view.status === Component.Loading)

    objectName: "screens"
    source: Routes.current ? Routes.current.view + ".qml" : ""
    onLoaded: {
        fade.fadeIn();
        if (compiled.length === 0)
            compiled = Object.values(Routes.table).map(route => Qt.createComponent(route.view + ".qml",
                                                                                   Component.Asynchronous, this));
    }

    CanvasSmoothActivator { id: fade }
}
