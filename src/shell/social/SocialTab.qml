import QtQuick
import Velquarin

Item {
    id: tab

    readonly property var looks: ({
        telegram: { glyph: "send", tint: Theme.blue },
        instagram: { glyph: "camera", tint: Theme.rose },
        rubika: { glyph: "cube", tint: Theme.violet },
        bale: { glyph: "chat", tint: Theme.teal },
        website: { glyph: "globe", tint: Theme.amber },
        email: { glyph: "mail", tint: Theme.blue },
        support: { glyph: "headset", tint: Theme.grass },
    })

    Grid {
        anchors.left: parent.left
        columns: 4
        spacing: Theme.space

        Repeater {
            model: Scene.SocialManager.items

            Tile {
                id: link

                required property var modelData

                objectName: "social-" + modelData.channel
                width: (tab.width - 3 * Theme.space) / 4
                height: (tab.height - Theme.space) / 2
                title: modelData.socialName
                tint: tab.looks[modelData.channel].tint
                onTapped: Scene.SocialManager.OpenUrl(modelData.url)

                GlyphBadge {
                    anchors.centerIn: parent
                    name: tab.looks[link.modelData.channel].glyph
                    tint: Qt.lighter(link.tint, 1.25)
                    size: 128
                }
            }
        }
    }
    EmptyState {
        anchors.centerIn: parent
        visible: Scene.SocialManager.items.count === 0
        glyph: "chat"
        text: "فعلاً راه ارتباطی فعالی وجود ندارد"
    }
}
