import QtQuick
import QtQuick.Layouts
import Velquarin

// The view of StadiumPurchaseManager.
RowLayout {
    id: panel

    readonly property var purchase: Scene.StadiumPurchaseManager

    spacing: Theme.space

    ColumnLayout {
        spacing: Theme.space

        StadiumBanner {
            Layout.fillWidth: true
            Layout.fillHeight: true
            stadium: panel.purchase.stadiumItem
            nameSize: 40
        }
        Button {
            objectName: "buy-stadium"
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            kind: Button.Primary
            size: Theme.title
            text: "خرید ورزشگاه"
            priceType: "Coin"
            price: panel.purchase.stadiumItem.price
            onTapped: panel.purchase.TyryToPurchase()
        }
    }
    Panel {
        Layout.preferredWidth: 500
        Layout.fillHeight: true

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: 12

            Label {
                text: "امکانات در بالاترین سطح"
                size: Theme.strong
                bold: true
            }
            Repeater {
                model: panel.purchase.stats

                GridLayout {
                    id: row

                    required property var modelData

                    columns: 3
                    rowSpacing: 2
                    columnSpacing: Theme.space

                    Picture {
                        Layout.rowSpan: 2
                        key: Facilities.picture(row.modelData.menuType)
                        size: 60
                    }
                    Label {
                        Layout.fillWidth: true
                        text: Facilities.table[row.modelData.menuType].text
                        color: Theme.quiet
                    }
                    Label {
                        text: row.modelData.value
                        bold: true
                        markup: true
                    }
                    StadiumStatsBar {
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        stats: row.modelData
                    }
                }
            }
        }
    }
}
