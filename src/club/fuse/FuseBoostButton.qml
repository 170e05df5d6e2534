import QtQuick
import QtQuick.Layouts
import Velquarin

// A chance boost, which a tap switches on or off.
TapArea {
    id: button

    // A FuseBoostButton of a view state.
    required property var boost

    Layout.fillWidth: true
    Layout.fillHeight: true
    enabled: boost.usable
    opacity: enabled ? 1 : 0.55
    Accessible.name: boost.boostPercent

    Panel {
        anchors.fill: parent
        tint: button.boost.active ? Theme.teal : Theme.panelTop
        highlighted: button.boost.active
    }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        spacing: Theme.space

        Glyph {
            name: button.boost.active ? "check" : "bolt"
            size: 48
            color: button.boost.active ? Theme.lime : Theme.gold
        }
        Label {
            Layout.fillWidth: true
            text: button.boost.boostPercent
            size: 22
            bold: true
            wrap: true
        }
        Amount {
            visible: value > 0
            type: "Gem"
            value: button.boost.price ?? 0
            size: 28
        }
    }
}
