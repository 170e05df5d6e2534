import QtQuick
import QtQuick.Layouts
import Velquarin

// A raid's picture with its total prize, above its size, length and limits.
ColumnLayout {
    id: terms

    // A FootballRaidItem.
    required property var card

    spacing: Theme.gap

    Picture {
        Layout.fillWidth: true
        Layout.fillHeight: true
        key: terms.card.banner
        cover: true
        radius: Theme.smallRadius
    }
    Well {
        Layout.fillWidth: true
        implicitHeight: 52

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.space; rightMargin: Theme.space }

            Label {
                Layout.fillWidth: true
                text: "مجموع جوایز"
                color: Theme.quiet
            }
            Picture {
                key: terms.card.rewardIcon
                size: 38
            }
            Label {
                text: String(terms.card.totalReward)
                size: 28
                bold: true
                color: Theme.gold
            }
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: 6

        ContestFigure { title: "ظرفیت"; value: terms.card.totalTeam }
        ContestFigure { title: "مدت"; value: terms.card.durationDay }
        ContestFigure { title: "سقف بازی"; value: terms.card.playLimit }
        ContestFigure { title: "سقف باخت"; value: terms.card.loseLimit }
    }
}
