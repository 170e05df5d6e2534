import QtQuick
import QtQuick.Layouts
import Velquarin

// Opens a pack for gems. It shares its row equally with the others of its kind, and hides without a price.
Button {
    required property int players

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    visible: price > 0
    kind: Button.Gold
    size: 22
    text: players + " تا"
    priceType: "Gem"
}
