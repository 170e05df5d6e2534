import QtQuick
import QtQuick.Layouts
import Velquarin

// The special prizes of the draw, and the user's points and tickets for it.
Panel {
    readonly property var ticket: Scene.LeaderboardTicketManager

    tint: Theme.violet

    ColumnLayout {
        anchors { fill: parent; margins: Theme.space; topMargin: Theme.gap }
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            text: Scene.LeaderboardRewardsManager.title
            size: Theme.strong
            bold: true
            color: Theme.gold
            align: Label.Center
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            Repeater {
                model: Scene.LeaderboardRewardsManager.specialRewards

                Column {
                    id: prize

                    required property var modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop

                    WebPicture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 68
                        address: prize.modelData.imgUrl
                        fallback: "art/gift"
                    }
                    Label {
                        width: parent.width
                        text: prize.modelData.reward
                        size: Theme.small
                        bold: true
                        wrap: true
                        maximumLineCount: 2
                        align: Label.Center
                    }
                }
            }
        }
        Item {
            id: about

            Layout.fillWidth: true
            Layout.fillHeight: true

            FontMetrics {
                id: aboutLine

                font.pixelSize: Theme.small
            }
            ScrollColumn {
                width: parent.width
                // Whole lines only: a line cut through at the foot reads as a fault, not as more to scroll to.
                height: Math.min(contentHeight, aboutTitle.height
                                 + Math.floor((about.height - aboutTitle.height) / aboutLine.height) * aboutLine.height)
                spacing: 0

                Label {
                    id: aboutTitle

                    width: parent.width
                    text: ticket.title
                    bold: true
                    fit: true
                    align: Label.Center
                }
                Label {
                    width: parent.width
                    text: ticket.desc
                    size: Theme.small
                    color: Theme.quiet
                    wrap: true
                    align: Label.Center
                }
            }
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            ContestFigure {
                objectName: "ticket-points"
                title: "امتیاز شما"
                value: ticket.points
            }
            ContestFigure {
                objectName: "tickets"
                title: "بلیت قرعه‌کشی"
                value: ticket.tickets
                accent: Theme.gold
            }
        }
    }
}
