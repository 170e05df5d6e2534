import QtQuick
import Velquarin

// The bar above every screen: the crest and the tabs at its start, the buttons and the counters at its end.
Rectangle {
    height: Theme.headerHeight
    color: Qt.alpha(Theme.night, 0.9)

    Row {
        id: tabs

        anchors { left: parent.left; leftMargin: Theme.space; verticalCenter: parent.verticalCenter }

        Picture {
            size: Theme.touch
            key: Scene.HeaderManager.crest
        }
        HeaderSwitcher {
            headerType: "Home"
            text: "خانه"
            padding: Theme.margin
        }
        HeaderSwitcher {
            headerType: "Shop"
            text: "فروشگاه"
            alert: Scene.ShopGemAlert.active || Scene.ShopCoinAlert.active || Scene.ShopTTokenAlert.active
                   || Scene.ShopAnalyzeTokenAlert.active
            onTapped: Scene.StarterAnalyticsLogger.LogShopButton()
        }
        HeaderSwitcher {
            headerType: "Campaign"
            text: "ماموریت‌ها"
            alert: Scene.CampaignAlert.active
            onTapped: Scene.StarterAnalyticsLogger.LogCampaignButtonClick()
        }
        HeaderSwitcher {
            headerType: "TeamWeek"
            canvasType: ""
            panelOpen: Scene.TOWPanel.panel
            text: "تیم هفته"
            picture: Scene.TOWPanel.logo
            onTapped: Scene.TOWPanel.Active(true)
        }
        HeaderSwitcher {
            headerType: "Account"
            text: "حساب"
            alert: Scene.TaskAlert.active || Scene.DailyRewardAlert.active
            visible: Scene.CanvasManager.account
        }
    }
    Row {
        anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: parent.verticalCenter }
        // Large balances would otherwise run into the tabs.
        scale: Math.min(1, (parent.width - tabs.width - 2 * Theme.space) / width)
        transformOrigin: Item.Left

        IconButton {
            objectName: "to-Inbox"
            visible: Scene.CanvasManager.msgs
            glyph: "mail"
            alert: Scene.ServerMessagesManager.alert
            Accessible.name: "پیام‌ها"
            onTapped: Scene.ServerMessagesManager.Active(true)
        }
        IconButton {
            objectName: "to-Settings"
            glyph: "settings"
            selected: Scene.HeaderManager.current === "Settings"
            Accessible.name: "تنظیمات"
            onTapped: Scene.CanvasManager.SwitchCanvas("Settings")
        }
        HeaderCounters {}
    }
}
