import QtQuick
import Velquarin

// Shows that a view scrolls down, and how far it has.
Rectangle {
    required property Flickable view

    parent: view
    y: view.visibleArea.yPosition * view.height
    width: 4
    height: view.visibleArea.heightRatio * view.height
    radius: 2
    visible: view.contentHeight > view.height + 1
    color: Qt.alpha(Theme.quiet, 0.5)
}
