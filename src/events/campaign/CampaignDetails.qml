import QtQuick
import QtQuick.Layouts
import Velquarin

Page {
    id: page

    readonly property var details: Scene.CampaignLoader

    // Names one of the two tracks, at the start of its row of rewards.
    component TrackTitle: Panel {
        property alias glyph: symbol.name
        property alias text: caption.text

        width: parent.width
        height: line.slotHeight

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            Glyph {
                id: symbol

                anchors.horizontalCenter: parent.horizontalCenter
                size: 44
            }
            Label {
                id: caption

                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.strong
                bold: true
            }
        }
    }

    objectName: "campaign-details"
    title: details.title

    tools: [
        Chip {
            anchors.verticalCenter: parent.verticalCenter
            glyph: "clock"
            tint: Theme.gold
            text: page.details.timerTxt
        },
        Button {
            objectName: "link"
            visible: page.details.hasLink
            glyph: "globe"
            size: Theme.body
            text: page.details.campaignLinkTitle || "اطلاعات بیشتر"
            onTapped: page.details.OpenLink()
        }
    ]

    BackHandler { onBack: page.details.Close() }

    Panel {
        id: summary

        width: parent.width
        height: 128

        RowLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: Theme.space

            WebPicture {
                Layout.preferredWidth: 172
                Layout.fillHeight: true
                address: page.details.iconUrl
                fallback: page.details.icon
                cover: true
                radius: Theme.smallRadius
            }

            Label {
                Layout.fillWidth: true
                text: page.details.description
                color: Theme.quiet
                wrap: true
                maximumLineCount: 3
            }

            Well {
                Layout.preferredWidth: 540
                Layout.fillHeight: true

                GridLayout {
                    anchors { fill: parent; margins: 12; leftMargin: 20; rightMargin: 20 }
                    columns: 2
                    columnSpacing: Theme.space

                    Label {
                        objectName: "next-condition"
                        Layout.fillWidth: true
                        Layout.columnSpan: 2
                        text: page.details.nextCondition
                        size: Theme.strong
                        bold: true
                        fit: true
                    }
                    ProgressBar {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 16
                        value: page.details.conditionProggression
                    }
                    Label {
                        objectName: "condition-target"
                        text: page.details.conditionTarget
                        size: Theme.strong
                        bold: true
                        markup: true
                    }
                }
            }
        }
    }

    Item {
        id: titles

        anchors { top: summary.bottom; bottom: parent.bottom; left: parent.left; topMargin: Theme.space }
        width: 112
        visible: line.count > 0

        TrackTitle {
            glyph: "gift"
            text: "رایگان"
            tint: Theme.blue
        }
        TrackTitle {
            anchors.bottom: parent.bottom
            glyph: "star"
            text: "ویژه"
            tint: Theme.amber
        }
    }

    CampaignUiManager {
        id: line

        anchors { top: titles.top; bottom: titles.bottom; left: titles.right; right: parent.right }
        anchors.leftMargin: Theme.gap
    }
}
