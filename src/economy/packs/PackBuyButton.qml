import QtQuick
import Velquarin

// Opens a pack for gems.
Button {
    required property int players

    kind: Button.Gold
    size: 22
    text: players + " تا"
    priceType: "Gem"
}
