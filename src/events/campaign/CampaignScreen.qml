import QtQuick
import Velquarin

// The campaigns as banners, and in their place the details of the one that was tapped.
Item {
    id: screen

    readonly property var manager: Scene.CampaignManager

    Page {
        anchors.fill: parent
        visible: !details.active
        title: "ماموریت‌ها"

        tools: Chip {
            objectName: "vip"
            visible: screen.manager.vipTimer !== ""
            glyph: "star"
            tint: Theme.gold
            text: "اشتراک ویژه: " + screen.manager.vipTimer
        }

        ScrollList {
            id: list

            anchors.fill: parent
            orientation: ListView.Horizontal
            spacing: Theme.space
            model: screen.manager.banners

            delegate: CampaignBanner {
                required property var modelData

                width: (list.width - 2 * list.spacing) / (list.count > 3 ? 3.3 : 3)
                height: list.height
                campaign: modelData
            }
        }

        EmptyState {
            anchors.centerIn: parent
            visible: list.count === 0
            glyph: "flag"
            text: "فعلاً ماموریتی در جریان نیست"
            hint: "ماموریت‌های تازه به‌زودی از راه می‌رسند."
        }
    }

    Loader {
        id: details

        anchors.fill: parent
        active: Scene.CampaignLoader.panel
        sourceComponent: CampaignDetails {}
    }

    Loader {
        active: Scene.CampaignRewardManager.panel
        sourceComponent: CampaignRewardPicker {}
    }
}
