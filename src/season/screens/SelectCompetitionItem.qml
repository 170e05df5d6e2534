import QtQuick
import QtQuick.Layouts
import Velquarin

// One league's card. A locked one can be tapped too, and then says why it is locked.
TapArea {
    id: card

    required property var modelData
    readonly property bool isOpen: modelData.hasPower && modelData.hasTitles

    component Caption: Label {
        Layout.fillWidth: true
        color: Theme.quiet
    }

    objectName: "league-" + modelData.type
    width: 280
    pressedScale: 0.98
    Accessible.name: modelData.title
    onTapped: Scene.LeagueSelection.Pick(modelData.type)

    Panel {
        anchors.fill: parent
        tint: Qt.lighter(card.modelData.bg, card.isOpen ? 1.35 : 1)
    }
    ColumnLayout {
        anchors { fill: parent; margins: Theme.space }
        spacing: Theme.gap

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture {
                anchors.centerIn: parent
                size: Math.min(parent.width, parent.height * 1.4)
                key: "art/glow"
                opacity: 0.4
            }
            Picture {
                anchors { fill: parent; margins: Theme.gap }
                key: card.modelData.icon
            }
        }
        Label {
            Layout.fillWidth: true
            text: card.modelData.title
            color: card.modelData.textColor
            size: 28
            bold: true
            fit: true
            align: Label.Center
        }
        Chip {
            Layout.alignment: Qt.AlignHCenter
            glyph: "shield"
            text: "قدرت لازم: " + card.modelData.powerNeeded
            tint: card.modelData.hasPower ? card.modelData.textColor : Theme.danger
        }
        // Made only for a league that asks for titles.
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: false
            active: card.modelData.trophies.length > 0
            visible: active
            sourceComponent: LeagueTrophyPanelItem {
                trophies: card.modelData.trophies
                text: card.modelData.requireDescription
            }
        }
        Well {
            Layout.fillWidth: true
            Layout.preferredHeight: rewards.implicitHeight + Theme.margin

            GridLayout {
                id: rewards

                anchors { fill: parent; margins: 12 }
                columns: 2
                rowSpacing: 4

                Caption { text: "هر برد" }
                Amount {
                    type: "Coin"
                    value: card.modelData.matchCoinReward
                    size: Theme.body
                }
                Caption {
                    Layout.rowSpan: 2
                    text: "قهرمانی"
                }
                Amount {
                    type: "Gem"
                    value: card.modelData.reward_gem
                    size: Theme.body
                }
                Amount {
                    type: "TToken"
                    value: card.modelData.reward_ttoken
                    size: Theme.body
                }
            }
        }
        Button {
            Layout.fillWidth: true
            kind: card.isOpen ? Button.Primary : Button.Secondary
            base: card.isOpen ? card.modelData.buttonColor : Theme.panelTop
            foreground: card.isOpen ? card.modelData.buttonTextColor : Theme.quiet
            glyph: card.isOpen ? "" : "lock"
            text: card.isOpen ? "شرکت در لیگ" : "قفل"
            onTapped: card.tapped()
        }
    }
    LeagueSignupCompeleteItem {
        anchors { top: parent.top; left: parent.left; margins: Theme.gap }
        type: card.modelData.type
    }
}
