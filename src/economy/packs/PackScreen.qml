import QtQuick
import Velquarin

// The banners, and then the packs, in one row that scrolls.
Page {
    title: "بسته‌های بازیکن"

    ScrollList {
        id: packs

        objectName: "packs"
        anchors.fill: parent
        orientation: ListView.Horizontal
        spacing: Theme.space
        model: Scene.PackManager.lists
        delegate: PackController { height: packs.height }
        // A column, not a list of its own: a list would make its first banner before it has its height, and then
        // lay it out again.
        header: Flickable {
            id: banners

            readonly property int count: bannerRepeater.count

            width: count > 0 ? 340 + Theme.space : 0
            height: packs.height
            contentHeight: bannerColumn.height
            interactive: count > 3
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ScrollThumb { view: banners }

            Column {
                id: bannerColumn

                spacing: Theme.space

                Repeater {
                    id: bannerRepeater

                    model: Scene.BannerManagerPack.bannerList
                    delegate: BannerControllerPack {
                        x: Theme.space
                        width: 340
                        height: (banners.height + Theme.space) / Math.max(2, Math.min(3, banners.count)) - Theme.space
                        onTapped: {
                            packNavigator.navigate(modelData.referencePackId);
                            if (Routes.table[modelData.canvasType] || modelData.canvasType === "Shop")
                                Scene.CanvasManager.SwitchCanvas(modelData.canvasType);
                        }
                    }
                }
            }
        }
    }

    PackNavigator {
        id: packNavigator

        view: packs
    }

    Loader {
        anchors.centerIn: parent
        active: Scene.PackManager.lists.count === 0
        sourceComponent: EmptyState {
            glyph: "gift"
            text: "فعلا بسته‌ای برای باز کردن نیست"
        }
    }

    Loader {
        active: Scene.PackViewer.panel
        sourceComponent: PackViewer {}
    }
}
