import QtQuick
import QtQuick.Layouts
import Velquarin

TapArea {
    id: banner

    required property var campaign

    objectName: "campaign"
    pressedScale: 0.98
    Accessible.name: campaign.title
    onTapped: Scene.CampaignLoader.Initialize(campaign.campaignId)

    Panel {
        anchors.fill: parent
        highlighted: banner.campaign.alert
    }

    WebPicture {
        id: art

        anchors { top: parent.top; left: parent.left; right: parent.right; margins: 10 }
        height: 264
        address: banner.campaign.iconUrl
        fallback: banner.campaign.icon
        cover: true
        radius: Theme.smallRadius

        Chip {
            anchors { top: parent.top; left: parent.left; margins: 12 }
            glyph: "gift"
            tint: Theme.gold
            text: banner.campaign.totalRewards
        }

        AlertDot {
            anchors.margins: 12
            active: banner.campaign.alert
        }
    }

    ColumnLayout {
        anchors { top: art.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        anchors { margins: 20; topMargin: 12 }
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            text: banner.campaign.title
            size: Theme.title
            bold: true
            fit: true
        }

        Label {
            Layout.fillWidth: true
            text: banner.campaign.description
            color: Theme.quiet
            wrap: true
            maximumLineCount: 3
        }

        Item { Layout.fillHeight: true }

        ProgressBar {
            Layout.fillWidth: true
            value: banner.campaign.fill
        }

        Label {
            objectName: "timer"
            Layout.fillWidth: true
            text: banner.campaign.timerTxt
            color: Theme.gold
            align: Label.Center
            fit: true
        }
    }
}
