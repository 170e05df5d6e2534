import QtQuick
import QtQuick.Layouts
import Velquarin

ColumnLayout {
    id: tab

    readonly property var strip: Scene.DailyRewardManager

    spacing: Theme.space

    // Two rows, and the last day as tall as both.
    GridLayout {
        id: grid

        readonly property int lastDay: tab.strip.items.count - 1
        readonly property int perRow: Math.max(1, Math.ceil(lastDay / 2))

        columnSpacing: 12
        rowSpacing: 12

        Repeater {
            model: tab.strip.items

            DailyRewardItem {
                isGrand: index === grid.lastDay
                isNext: index === tab.strip.day
                isReady: isNext && tab.strip.claimButton
                Layout.row: isGrand ? 0 : Math.floor(index / grid.perRow)
                Layout.column: isGrand ? grid.perRow : index % grid.perRow
                Layout.rowSpan: isGrand ? 2 : 1
                Layout.preferredWidth: isGrand ? 130 : 100
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }

    Panel {
        Layout.fillWidth: true
        Layout.preferredHeight: 96

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.space
            spacing: Theme.space

            GlyphBadge { name: tab.strip.claimButton ? "gift" : "clock" }

            Label {
                text: tab.strip.claimButton ? "جایزه امروزت آماده است" : "جایزه بعدی:"
                size: Theme.strong
                bold: true
            }

            Label {
                objectName: "timer"
                visible: !tab.strip.claimButton
                text: tab.strip.timer
                size: Theme.strong
                color: Theme.gold
            }

            Item { Layout.fillWidth: true }

            Button {
                objectName: "claim-daily"
                Layout.preferredWidth: 272
                enabled: tab.strip.claimButton
                kind: Button.Primary
                text: enabled ? tab.strip.timer : "برداشت شده"
                onTapped: tab.strip.Claim()
            }
        }
    }
}
