import QtQuick
import Velquarin

// The list of stadiums, and in its place the buy panel or the facilities of the one that was tapped.
Page {
    id: screen

    readonly property var manager: Scene.StadiumManager

    title: manager.stadiumListPanel ? "ورزشگاه‌ها"
         : Scene.StadiumPurchaseManager.buyPanel ? "خرید ورزشگاه" : "امکانات ورزشگاه"
    tools: FacilityNavigation {}

    ScrollGrid {
        id: list

        anchors.fill: parent
        anchors.margins: -Theme.gap
        visible: screen.manager.stadiumListPanel
        minimumCellWidth: 380
        cellHeight: 224
        model: screen.manager.stadiums

        delegate: StadiumManagerItem {
            width: list.cellWidth
            height: list.cellHeight
        }
    }
    Loader {
        anchors.fill: parent
        active: !list.visible
        source: Scene.StadiumPurchaseManager.buyPanel ? "StadiumBuyPanel.qml" : "StadiumDetailPanel.qml"
    }
    BackHandler {
        enabled: !list.visible
        onBack: screen.manager.StadiumListPanel(true)
    }
}
