import QtQuick
import QtQuick.Layouts
import Velquarin

// The ways in which a pack can be opened now, or why there is none.
RowLayout {
    id: buttons

    required property var pack
    required property int index

    spacing: Theme.gap

    PackFreeButton {
        Layout.fillWidth: true
        chances: buttons.pack.freeChances
        onTapped: Scene.PackManager.BuyPack(buttons.index, "Free")
    }

    PackBuyButton {
        objectName: "open-one"
        players: 1
        price: buttons.pack.price
        onTapped: Scene.PackManager.BuyPack(buttons.index, "X1")
    }

    PackBuyButton {
        objectName: "open-ten"
        players: 10
        price: buttons.pack.priceX10
        onTapped: Scene.PackManager.BuyPack(buttons.index, "X10")
    }

    PackOpenWatchAds {
        Layout.fillWidth: !(buttons.pack.price || buttons.pack.priceX10)
        Layout.preferredWidth: 100
        count: buttons.pack.watchAds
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
