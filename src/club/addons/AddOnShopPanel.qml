import QtQuick
import QtQuick.Layouts
import Velquarin

// The view of AddOnShop, inside the stats pop-up: the token balances, the random purchase and the choice list.
Item {
    id: panel

    readonly property var shop: Scene.AddOnShop

    RowLayout {
        id: random

        width: panel.width
        spacing: Theme.gap

        Button {
            objectName: "buy-random"
            Layout.fillWidth: true
            kind: Button.Primary
            text: panel.shop.noun + " شانسی"
            priceType: panel.shop.randomToken
            price: panel.shop.randomCost
            onTapped: panel.shop.RequestRa()
        }
        ResourceCounter { type: panel.shop.randomToken }
        ResourceCounter { type: panel.shop.chosenToken }
    }
    ScrollList {
        id: choices

        anchors.fill: parent
        anchors.topMargin: random.height + Theme.gap
        model: panel.shop.items

        delegate: AddOnSelectItem {
            width: choices.width
            token: panel.shop.chosenToken
        }
    }
}
