import QtQuick
import Velquarin

// A tournament's colour. The edge keeps the dark ones visible.
Rectangle {
    width: 12
    height: 32
    radius: 6
    border.color: Theme.quiet
}
