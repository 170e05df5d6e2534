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
        header: ScrollList {
            id: banners

            width: count > 0 ? 340 + Theme.space : 0
            height: packs.height
            spacing: Theme.space
            interactive: count > 3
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
