import QtQuick
import QtQuick.Layouts
import Velquarin

Well {
    id: row

    required property var modelData

    readonly property bool isGift: modelData.type === "Reward"
    readonly property var icons: ({
        System: { glyph: "info", tint: Theme.blue },
        Reward: { glyph: "gift", tint: Theme.rose },
        Promo: { glyph: "ticket", tint: Theme.violet },
        News: { glyph: "whistle", tint: Theme.teal },
    })

    objectName: "message-" + modelData.messageId
    height: Math.max(128, texts.implicitHeight + Theme.margin)
    border.color: modelData.isRead ? Theme.edge : Theme.edgeBright

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.space; rightMargin: Theme.margin }
        spacing: Theme.space

        Item {
            Layout.preferredWidth: 128
            Layout.fillHeight: true

            RewardHandler {
                id: prize

                anchors.centerIn: parent
                reward: row.modelData.reward
                captionWidth: parent.width
                opacity: row.modelData.isClaimed ? 0.5 : 1
            }

            GlyphBadge {
                anchors.centerIn: parent
                visible: prize.look === "None"
                size: 80
                name: row.icons[row.modelData.type].glyph
                tint: row.icons[row.modelData.type].tint
            }
        }

        ColumnLayout {
            id: texts

            Layout.fillHeight: false
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: row.modelData.title
                size: Theme.strong
                bold: true
            }
            Label {
                Layout.fillWidth: true
                text: row.modelData.body
                color: Theme.quiet
                wrap: true
            }
            Label {
                Layout.fillWidth: true
                text: row.modelData.date
                color: Theme.gold
            }
        }

        Button {
            objectName: "claim"
            Layout.preferredWidth: 184
            visible: row.isGift
            enabled: !row.modelData.isClaimed
            kind: Button.Primary
            text: row.modelData.isClaimed ? "برداشت شده" : "برداشت"
            onTapped: Scene.ServerMessagesManager.Claim(row.modelData.messageId)
        }

        Button {
            objectName: "read"
            Layout.preferredWidth: 184
            visible: !row.isGift
            enabled: !row.modelData.isRead
            text: row.modelData.isRead ? "خوانده شده" : "خواندن"
            onTapped: Scene.ServerMessagesManager.Read(row.modelData.messageId)
        }
    }

    AlertDot {
        anchors.margins: Theme.gap
        active: !row.modelData.isRead
    }
}
