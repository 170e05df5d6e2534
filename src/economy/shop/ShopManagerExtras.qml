import QtQuick
import QtQuick.Layouts
import Velquarin

// The shop's page that sells more places in the squad.
Panel {
    id: page

    readonly property var extras: Scene.ShopManagerExtras
    readonly property bool isSoldOut: extras.incFormPrice === null

    tint: Theme.blue

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: 12

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture {
                anchors.centerIn: parent
                size: parent.height * 1.15
                key: "reveal/rays"
                opacity: 0.55
            }

            Repeater {
                model: [-2, 2, -1, 1, 0]

                Picture {
                    required property int modelData

                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: -110 * modelData
                    anchors.verticalCenterOffset: 8 * modelData * modelData
                    width: 160
                    height: 224
                    scale: 1 - 0.1 * Math.abs(modelData)
                    rotation: 8 * modelData
                    key: "reveal/card-back"
                }
            }
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: `<color=green>${page.extras.incFormPerPurchase}</color> جای تازه در ترکیب ذخیره`
            size: 36
            bold: true
            markup: true
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: `ظرفیت فعلی: ${page.extras.maxPlayer} بازیکن`
            color: Theme.quiet
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.margin

            Label {
                objectName: "places-bought"
                text: page.extras.incFormTotalPurchase
                markup: true
            }

            ProgressBar { value: page.extras.progress }
        }

        Button {
            objectName: "buy-places"
            Layout.preferredWidth: 400
            Layout.alignment: Qt.AlignHCenter
            kind: page.isSoldOut ? Button.Secondary : Button.Gold
            text: page.isSoldOut ? "همه ظرفیت‌ها خریداری شده" : ""
            priceType: page.isSoldOut ? "" : "Coin"
            price: page.extras.incFormPrice ?? 0
            onTapped: page.extras.Buy()
        }
    }
}
