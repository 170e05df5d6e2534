import QtQuick
import Velquarin

// A sunken area inside a panel.
Rectangle {
    radius: Theme.smallRadius
    color: Qt.alpha(Theme.well, 0.75)
    border.color: Qt.alpha(Theme.edge, 0.7)
}
