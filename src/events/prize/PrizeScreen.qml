import QtQuick
import QtQuick.Layouts
import Velquarin

Page {
    id: page

    readonly property var draw: Scene.PrizeManager

    title: "قرعه‌کشی"

    Panel {
        id: about

        anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
        width: 456

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: 12

            Label {
                Layout.fillWidth: true
                text: page.draw.title
                size: Theme.title
                color: Theme.gold
                bold: true
                wrap: true
            }

            ScrollColumn {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Label {
                    width: parent.width
                    text: page.draw.desc
                    size: 22
                    wrap: true
                }
            }

            Button {
                objectName: "show-codes"
                Layout.fillWidth: true
                kind: Button.Primary
                glyph: "ticket"
                text: "کدهای قرعه‌کشی من"
                onTapped: page.draw.ShowCodes()
            }

            Button {
                objectName: "open-social"
                Layout.fillWidth: true
                visible: page.draw.socialButton
                glyph: "send"
                text: "کانال اعلام نتایج"
                onTapped: page.draw.OpenSocial()
            }
        }
    }

    Panel {
        anchors { top: parent.top; bottom: parent.bottom; left: about.right; right: parent.right }
        anchors.leftMargin: Theme.space
        tint: Qt.darker(Theme.rose, 1.4)

        GlowingCrest {
            anchors.centerIn: parent
            visible: !page.draw.winnersPanel
            key: "art/gift"
            size: 360
        }

        WebPicture {
            objectName: "draw-picture"
            anchors.fill: parent
            anchors.margins: 1
            visible: key !== ""
            address: page.draw.image
            cover: true
            radius: Theme.radius
        }

        ScrollList {
            id: winners

            anchors.fill: parent
            anchors.margins: Theme.space
            visible: page.draw.winnersPanel
            model: page.draw.winners
            delegate: PrizeWinners { width: winners.width }

            header: Label {
                width: winners.width
                height: Theme.touch
                text: "برندگان قرعه‌کشی"
                size: Theme.title
                bold: true
                align: Label.Center
            }
        }
    }

    Dialog {
        open: page.draw.codesPanel
        title: "کدهای قرعه‌کشی من"
        panelWidth: 880
        onDismissed: page.draw.HideCodes()

        ScrollGrid {
            id: codes

            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(4.5, Math.ceil(count / 3)) * cellHeight
            minimumCellWidth: 260
            cellHeight: 88
            model: page.draw.prizes

            delegate: PrizeCode {
                width: codes.cellWidth
                height: codes.cellHeight
            }
        }

        Label {
            Layout.fillWidth: true
            text: "برای کپی، روی کد بزن."
            color: Theme.quiet
            align: Label.Center
        }
    }
}
