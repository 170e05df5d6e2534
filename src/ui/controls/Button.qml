import QtQuick
import Velquarin

// A button with a text, and if wanted a glyph and a price. A screen has one `Primary`.
TapArea {
    id: button

    enum Kind { Secondary, Primary, Gold, Danger }

    property int kind: Button.Secondary
    property string text
    property string glyph
    property int size: Theme.strong
    // The price shows when `priceType` names a resource.
    property string priceType
    property int price
    property bool alert: false
    property real radius: Theme.smallRadius + 2

    readonly property int look: usable ? kind : Button.Secondary
    property color base: [Theme.panelTop, Theme.lime, Theme.gold, Qt.darker(Theme.danger, 1.3)][look]
    readonly property bool isBright: look === Button.Primary || look === Button.Gold
    property color foreground: isBright ? Theme.ink : Theme.text

    implicitWidth: Math.max(Theme.touch, content.implicitWidth + 2 * Theme.margin)
    implicitHeight: Theme.touch
    opacity: usable ? 1 : 0.55
    Accessible.name: text

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 5
        radius: button.radius
        color: Qt.darker(button.base, 2.2)
    }
    Rectangle {
        id: face

        anchors.fill: parent
        anchors.bottomMargin: 5
        radius: button.radius
        border.color: button.look === Button.Secondary ? Theme.edgeBright : Qt.lighter(button.base, 1.4)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(button.base, 1.12) }
            GradientStop { position: 1; color: Qt.darker(button.base, 1.16) }
        }
    }
    // The glyph and the price are made only for a button that has them, as most have neither.
    Row {
        id: content

        anchors.centerIn: face
        spacing: 10
        scale: Math.min(1, (button.width - Theme.space) / Math.max(1, implicitWidth))

        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: button.glyph !== ""
            sourceComponent: Glyph {
                name: button.glyph
                size: button.size + 6
                color: button.foreground
            }
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: button.text
            size: button.size
            bold: true
            color: button.foreground
        }
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: button.priceType !== ""
            sourceComponent: Amount {
                type: button.priceType
                value: button.price
                size: button.size
                color: button.foreground
            }
        }
    }
    AlertDot { active: button.alert }
}
