import QtQuick
import QtQuick.Layouts
import Velquarin

// A candidate's card: his portrait and name, then his price or the state of his contract.
Panel {
    id: panel

    // A StaffDetailsItem of a view state.
    required property var card
    readonly property bool isOwned: card.matchesLeft > 0

    tint: Qt.tint(Theme.panelTop, Qt.alpha(card.rarityColor, 0.55))
    highlighted: card.isSelected

    Picture {
        anchors.centerIn: portrait
        key: "art/glow"
        size: Math.min(panel.width, portrait.size)
        opacity: 0.5
    }
    Picture {
        id: portrait

        anchors { horizontalCenter: parent.horizontalCenter; bottom: caption.top }
        key: panel.card.coachIcon
        size: Math.min(panel.width - Theme.margin, caption.y - Theme.gap)
    }
    Picture {
        anchors { top: parent.top; left: parent.left; margins: 12 }
        key: panel.card.teamLogo
        width: 32
        height: 38
    }
    Picture {
        anchors { top: parent.top; right: parent.right; margins: 12; topMargin: Theme.space }
        key: panel.card.nationalityFlag
        width: 34
        height: 25
        cover: true
        radius: 4
    }
    Well {
        id: caption

        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.gap }
        height: 88

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 6
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: panel.card.coachName
                bold: true
                fit: true
                align: Label.Center
            }
            // His price, or the state of his contract: only the one that shows is made.
            Loader {
                Layout.alignment: Qt.AlignHCenter
                sourceComponent: panel.isOwned ? contract : price
            }
        }
    }

    Component {
        id: price

        Amount {
            type: panel.card.priceIcon
            value: panel.card.price
            color: Theme.gold
        }
    }

    Component {
        id: contract

        Chip {
            text: panel.card.isSelected ? "سر کار" : "قرارداد دارد"
            glyph: panel.card.isSelected ? "check" : "edit"
            tint: Theme.lime
            filled: panel.card.isSelected
        }
    }
}
