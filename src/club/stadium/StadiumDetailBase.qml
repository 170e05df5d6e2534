import QtQuick
import QtQuick.Layouts
import Velquarin

// The sub-panel of one facility: its level, its figure and its upgrade.
ColumnLayout {
    id: panel

    required property var modelData
    readonly property string menuType: modelData.stats.menuType

    spacing: Theme.space

    RowLayout {
        Layout.fillHeight: true
        spacing: Theme.margin

        Picture {
            key: Facilities.picture(panel.menuType)
            size: 176
        }
        ColumnLayout {
            spacing: 12

            RowLayout {
                spacing: Theme.gap

                Label {
                    Layout.fillWidth: true
                    text: Facilities.table[panel.menuType].text
                    size: 36
                    bold: true
                }
                Label {
                    text: "سطح"
                    color: Theme.quiet
                }
                Label {
                    objectName: "level"
                    text: panel.modelData.lvl
                    size: Theme.title
                    bold: true
                    markup: true
                }
            }
            Row {
                spacing: Theme.gap

                Repeater {
                    model: Facilities.maxLevel

                    Glyph {
                        required property int index

                        name: "star"
                        size: 40
                        color: index < panel.modelData.currentLevel ? Theme.gold : Theme.edge
                    }
                }
            }
            Label {
                Layout.fillWidth: true
                text: Facilities.table[panel.menuType].about
                color: Theme.quiet
                wrap: true
            }
        }
    }
    Well {
        Layout.fillWidth: true
        Layout.preferredHeight: 104

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.space
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.margin

                Label {
                    Layout.fillWidth: true
                    text: panel.modelData.stats.value
                    size: Theme.title
                    color: Theme.lime
                    bold: true
                }
                Repeater {
                    model: panel.modelData.impacts

                    Label {
                        required property string modelData

                        text: modelData
                        color: Theme.quiet
                        markup: true
                    }
                }
            }
            StadiumStatsBar {
                Layout.fillWidth: true
                Layout.preferredHeight: 16
                stats: panel.modelData.stats
            }
        }
    }
    Button {
        objectName: "upgrade"
        Layout.fillWidth: true
        Layout.preferredHeight: 72
        enabled: panel.modelData.upgradeBtn
        kind: Button.Primary
        text: enabled ? "ارتقا" : panel.modelData.price
        priceType: enabled ? "Coin" : ""
        price: enabled ? Number(panel.modelData.price) : 0
        onTapped: Scene.StadiumDetailManager.Upgrade(panel.menuType)
    }
}
