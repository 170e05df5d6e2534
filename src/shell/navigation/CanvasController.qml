import QtQuick
import Velquarin

// Holds the view of the main screen that is showing.
Loader {
    source: Routes.current ? Routes.current.view + ".qml" : ""
    onLoaded: fade.fadeIn()

    CanvasSmoothActivator { id: fade }
}
