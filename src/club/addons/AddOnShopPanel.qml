import QtQuick
import QtQuick.Layouts
import Velquarin

// What the stats pop-up sells for its slot: the token balances, the random purchase and the choice list.
Item {
    id: panel

    // The AddOnRandomManager and the AddOnSelectManager of the slot's kind.
    required property var random
    required property var select

    RowLayout {
        id: heading

        width: panel.width
        spacing: Theme.gap

        Button {
            objectName: "buy-random"
            Layout.fillWidth: true
            kind: Button.Primary
            text: panel.random.noun + " شانسی"
            priceType: panel.random.token
            price: panel.random.cost
            onTapped: panel.random.RequestRa()
        }
        ResourceCounter { type: panel.random.token }
        ResourceCounter { type: panel.select.token }
    }
    ScrollList {
        id: choices

        anchors.fill: parent
        anchors.topMargin: heading.height + Theme.gap
        model: panel.select.items

        delegate: AddOnSelectItem {
            width: choices.width
            select: panel.select
        }
    }
}
