import QtQuick
import QtQuick.Layouts
import Velquarin

// The ways in which a pack can be opened now, or why there is none.
RowLayout {
    id: buttons

    required property var pack
    required property int index
    readonly property var videos: Scene.PackOpenWatchAds

    component Way: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        size: 22
    }

    spacing: Theme.gap

    Way {
        objectName: "open-free"
        visible: buttons.pack.freeChances > 0
        kind: Button.Primary
        glyph: "gift"
        text: `رایگان \u2066×${buttons.pack.freeChances}\u2069`
        onTapped: Scene.PackManager.BuyPack(buttons.index, "Free")
    }

    Way {
        objectName: "open-one"
        visible: price > 0
        kind: Button.Gold
        text: "1 تا"
        priceType: "Gem"
        price: buttons.pack.price
        onTapped: Scene.PackManager.BuyPack(buttons.index, "X1")
    }

    Way {
        objectName: "open-ten"
        visible: price > 0
        kind: Button.Gold
        text: "10 تا"
        priceType: "Gem"
        price: buttons.pack.priceX10
        onTapped: Scene.PackManager.BuyPack(buttons.index, "X10")
    }

    Way {
        readonly property bool isWaiting: buttons.videos.timerText !== ""

        objectName: "open-video"
        Layout.fillWidth: false
        Layout.preferredWidth: 100
        visible: buttons.pack.watchAds > 0
        opacity: isWaiting ? 0.7 : 1
        glyph: isWaiting ? "" : "video"
        // While it waits, there is room for the largest unit alone.
        text: isWaiting ? buttons.videos.timerText.split(" ").slice(0, 2).join(" ")
                        : `${buttons.pack.watchAds} / ${buttons.videos.watched}`
        alert: !isWaiting
        onTapped: Scene.PackManager.WatchAds(buttons.index)
    }

    Chip {
        objectName: "closed"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touch
        visible: !(buttons.pack.freeChances || buttons.pack.price || buttons.pack.priceX10 || buttons.pack.watchAds)
        glyph: buttons.pack.isUpcoming ? "lock" : "check"
        text: buttons.pack.isUpcoming ? "به زودی" : "تمام شد"
        size: Theme.strong
    }
}
