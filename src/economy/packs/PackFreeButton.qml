import QtQuick
import Velquarin

// Opens a pack with one of its free chances.
Button {
    required property int chances

    objectName: "open-free"
    kind: Button.Primary
    glyph: "gift"
    text: `رایگان \u2066×${chances}\u2069`
}
