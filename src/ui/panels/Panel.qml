import QtQuick
import Velquarin

// The surface that things sit on. `tint` colours it; `highlighted` marks it as chosen, or as the user's own.
Rectangle {
    id: panel

    property color tint: Theme.panelTop
    property bool highlighted: false

    radius: Theme.radius
    border.color: highlighted ? Theme.lime : Theme.edge
    border.width: highlighted ? 3 : 1
    gradient: Gradient {
        GradientStop { position: 0; color: panel.tint }
        GradientStop {
            position: 1
            color: Qt.colorEqual(panel.tint, Theme.panelTop) ? Theme.panelBottom
                                                             : Qt.tint(Theme.night, Qt.alpha(panel.tint, 0.3))
        }
    }
}
