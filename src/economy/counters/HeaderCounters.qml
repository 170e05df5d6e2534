import QtQuick
import Velquarin

// The header's counters: coins and gems always, and the others on the screens that spend them.
Row {
    spacing: Theme.gap

    ResourceCounter {
        type: "Energy"
        visible: Scene.ResourceManager.energyObj
        buyable: true
        onTapped: Scene.BuyEnergyManager.Open()
    }
    ResourceCounter {
        type: "AnalyzeToken"
        visible: Scene.ResourceManager.analyzeTokenObj
    }
    ResourceCounter {
        type: "TToken"
        visible: Scene.ResourceManager.ttokenObj
    }
    ResourceCounter {
        type: "Coin"
        buyable: true
        onTapped: {
            Scene.StarterAnalyticsLogger.LogShopCoinButton();
            Scene.ShopMenuManager.Open("Coin");
        }
    }
    ResourceCounter {
        type: "Gem"
        buyable: true
        onTapped: {
            Scene.StarterAnalyticsLogger.LogShopGemButton();
            Scene.ShopMenuManager.Open("Gem");
        }
    }
}
