import QtQuick
import Velquarin

// The shop. It opens over whatever asked for it, and so shows the balances itself.
Sheet {
    id: shop

    // For each ShopMenuType: its label, its analytics event, its free card and badge if it has them, the balances
    // that it sells, and its `view` if that is not a page of offers. A new tab needs only a line here.
    readonly property var pages: [
        { key: "Gem", text: "کوین", picture: "icons/Gem", log: "LogShopGemButton",
          free: "GemAdManager", badge: "ShopGemAlert" },
        { key: "Coin", text: "سکه", picture: "icons/Coin", log: "LogShopCoinButton",
          free: "CoinAdManager", badge: "ShopCoinAlert" },
        { key: "TToken", text: "توکن تمرین", picture: "icons/TToken", log: "LogShopTrainingTokenButton",
          free: "TTokenAdManager", badge: "ShopTTokenAlert", sells: ["TToken"] },
        { key: "Analyzetoken", text: "توکن آنالیز", picture: "icons/AnalyzeToken", log: "LogShopAnalyzeTokenButton",
          free: "AnalyzeTokenAdManager", badge: "ShopAnalyzeTokenAlert", sells: ["AnalyzeToken"] },
        { key: "Booster", text: "بوستر", picture: "icons/BoosterSe", log: "LogShopBoosterTokenButton",
          sells: ["BoosterSe", "BoosterRa"], hidden: !Scene.GameMenuActivator.boosterShopMenu },
        { key: "Skill", text: "اسکیل", picture: "icons/SkillSe", log: "LogShopSkillokenButton",
          sells: ["SkillSe", "SkillRa"], hidden: !Scene.GameMenuActivator.skillShopMenu },
        { key: "Extra", text: "ظرفیت ترکیب", picture: "icons/Player", log: "LogShopExtraButton",
          view: "ShopManagerExtras" },
        { key: "PromoCode", text: "کد هدیه", picture: "art/gift", log: "LogShopPromoCodeButtonClick",
          view: "PromoCodeTab" },
    ]
    readonly property var page: pageOf(Scene.ShopMenuManager.current) ?? pages[0]

    function pageOf(key) {
        return pages.find(entry => entry.key === key);
    }

    objectName: "shop"
    title: "فروشگاه"
    onDismissed: Scene.CanvasManager.CloseShop()
    tools: Repeater {
        model: [...(shop.page.sells ?? []), "Coin", "Gem"]

        ResourceCounter {
            required property string modelData

            type: modelData
        }
    }

    TabBar {
        id: tabs

        anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
        vertical: true
        tabs: shop.pages.filter(entry => !entry.hidden)
                        .map(entry => Object.assign({ alert: Scene[entry.badge]?.active }, entry))
        current: shop.page.key
        onPicked: key => {
            Scene.StarterAnalyticsLogger[shop.pageOf(key).log]();
            Scene.ShopMenuManager.SwitchTo(key);
        }
    }

    Item {
        anchors { top: parent.top; bottom: parent.bottom; left: tabs.right; right: parent.right }
        anchors.leftMargin: Theme.space

        ShopOffers {
            anchors.fill: parent
            visible: !shop.page.view
            freeCard: Scene[shop.page.free] ?? null
        }

        Loader {
            anchors.fill: parent
            source: shop.page.view ? shop.page.view + ".qml" : ""
        }
    }
}
