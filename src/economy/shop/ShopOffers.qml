import QtQuick
import Velquarin

// A tab of the shop: its free card, if it has one, and its offers. A few cards fill the page, and many scroll.
Flickable {
    id: page

    // The tab's ShopAdManager.
    property var freeCard: null

    readonly property int count: Scene.ShopManagerOtherCurrency.items.count + (freeCard ? 1 : 0)
    readonly property int columns: Math.max(1, Math.min(3, count))
    readonly property real cardWidth: Math.floor((width + Theme.space) / columns) - Theme.space
    readonly property real cardHeight: count > columns ? (height - Theme.space) / 2 : height

    contentHeight: grid.height
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    clip: interactive

    Grid {
        id: grid

        width: page.width
        columns: page.columns
        spacing: Theme.space

        ShopCard {
            objectName: "free-card"
            width: page.cardWidth
            height: page.cardHeight
            visible: page.freeCard !== null
            tint: Theme.teal
            resType: page.freeCard?.rewardType ?? "Gem"
            amount: page.freeCard?.rewardAmount ?? 0
            picture: `offers/${resType}-free`
            tag: "رایگان"
            timerText: page.freeCard?.timerText ?? ""
            enabled: timerText === ""
            button { kind: Button.Primary; glyph: "video"; text: "برداشت!" }
            onTapped: page.freeCard.Claim()
        }

        Repeater {
            model: Scene.ShopManagerOtherCurrency.items

            ShopCard {
                required property var modelData
                required property int index

                objectName: "offer-" + modelData.id
                width: page.cardWidth
                height: page.cardHeight
                tint: index % 2 && !page.freeCard ? Theme.violet : Theme.blue
                resType: modelData.resType
                amount: modelData.totalValue
                picture: modelData.picture
                timerText: modelData.timerText
                button { kind: Button.Gold; priceType: modelData.costType; price: modelData.price }
                onTapped: Scene.ShopManagerOtherCurrency.TryPurchase(index)
            }
        }
    }
}
