import QtQuick
import Velquarin

// A position in which a booster raises the overall.
Chip {
    required property string modelData

    text: modelData
    tint: Theme.sky
}
