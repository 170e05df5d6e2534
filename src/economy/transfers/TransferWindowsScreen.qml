import QtQuick
import Velquarin

Page {
    title: "نقل و انتقالات"

    ScrollGrid {
        id: grid

        anchors.fill: parent
        anchors.margins: -Theme.gap
        minimumCellWidth: 400
        cellHeight: 226
        // Each offer holds a player card, the dearest part of the screen: make only the rows in sight, and the others
        // as they scroll in.
        cacheBuffer: 0
        model: Scene.TransferWindowsManager.offers
        delegate: TransferWindowsOffer {
            width: grid.cellWidth
            height: grid.cellHeight
        }
    }

    Loader {
        anchors.centerIn: parent
        active: Scene.TransferWindowsManager.offers.count === 0
        sourceComponent: EmptyState {
            glyph: "swap"
            text: "فعلا بازیکنی برای خرید نیست"
        }
    }
}
