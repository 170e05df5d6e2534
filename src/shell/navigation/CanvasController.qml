import QtQuick
import Velquarin

// Holds the view of the main screen that is showing. Home's view is kept once it is made, since every screen leads
// back to it: opening another screen then only makes that screen's view, and going back shows Home at once. The
// views of the other screens are made when they open and go when they close.
Item {
    id: screens

    // The views of all main screens, compiled in the background once the first has shown, so that none waits to be
    // compiled when it first opens. They are its children, or the collector would throw them away.
    property list<Component> compiled
    readonly property bool compiling: compiled.length === 0
                                      || Array.from(compiled).some(view => view.status === Component.Loading)
    readonly property string view: Routes.current ? Routes.current.view : ""
    readonly property bool atHome: view === "Home"

    function compileAll() {
        if (compiled.length === 0)
            compiled = Object.values(Routes.table).map(route => Qt.createComponent(route.view + ".qml",
                                                                                   Component.Asynchronous, this));
    }

    objectName: "screens"
    onViewChanged: InputGuard.layerChanged()
    onAtHomeChanged: if (atHome) home.active = true
    Component.onCompleted: if (atHome) home.active = true

    Loader {
        id: home

        anchors.fill: parent
        active: false
        visible: screens.atHome
        source: "Home.qml"
        onLoaded: screens.compileAll()

        // Fades Home in each time that it shows again.
        CanvasSmoothActivator {}
    }
    Loader {
        anchors.fill: parent
        source: screens.view !== "" && !screens.atHome ? screens.view + ".qml" : ""
        onLoaded: {
            fade.fadeIn();
            screens.compileAll();
        }

        CanvasSmoothActivator { id: fade }
    }
}
