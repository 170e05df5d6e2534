import QtQuick
import QtQuick.Layouts
import Velquarin

// The ways in which a pack can be opened now, or why there is none. A pack offers few of them at a time, so only
// those it offers are made.
RowLayout {
    id: buttons

    required property var pack
    required property int index

    readonly property bool isClosed: !(pack.freeChances || pack.price || pack.priceX10 || pack.watchAds)

    spacing: Theme.gap

    Loader {
        Layout.fillWidth: true
        active: buttons.pack.freeChances > 0
        visible: active
        sourceComponent: PackFreeButton {
            chances: buttons.pack.freeChances
            onTapped: Scene.PackManager.BuyPack(buttons.index, "Free")
        }
    }

    // The two prices share their part of the row equally.
    Loader {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        active: buttons.pack.price > 0
        visible: active
        sourceComponent: PackBuyButton {
            objectName: "open-one"
            players: 1
            price: buttons.pack.price
            onTapped: Scene.PackManager.BuyPack(buttons.index, "X1")
        }
    }

    Loader {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        active: buttons.pack.priceX10 > 0
        visible: active
        sourceComponent: PackBuyButton {
            objectName: "open-ten"
            players: 10
            price: buttons.pack.priceX10
            onTapped: Scene.PackManager.BuyPack(buttons.index, "X10")
        }
    }

    Loader {
        Layout.fillWidth: !(buttons.pack.price || buttons.pack.priceX10)
        Layout.preferredWidth: 100
        active: buttons.pack.watchAds > 0
        visible: active
        sourceComponent: PackOpenWatchAds {
            count: buttons.pack.watchAds
            onTapped: Scene.PackManager.WatchAds(buttons.index)
        }
    }

    Loader {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touch
        active: buttons.isClosed
        visible: active
        sourceComponent: Chip {
            objectName: "closed"
            glyph: buttons.pack.isUpcoming ? "lock" : "check"
            text: buttons.pack.isUpcoming ? "به زودی" : "تمام شد"
            size: Theme.strong
        }
    }
}
