import QtQuick
import Velquarin

// A flat symbol of pictures/glyphs/, in one colour.
Picture {
    property string name
    property color color: Theme.text

    key: name ? "glyphs/" + name : ""
    tint: color
    size: 32
}
