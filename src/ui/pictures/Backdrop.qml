import QtQuick
import Velquarin

// The night stadium behind everything.
Rectangle {
    id: backdrop

    // Lets the crowd recede, for screens full of panels and text.
    property bool quiet: false

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.night }
        GradientStop { position: 1; color: Theme.dusk }
    }

    Picture {
        anchors.fill: parent
        key: "art/backdrop"
        cover: true
        opacity: backdrop.quiet ? 0.3 : 1
    }
}
