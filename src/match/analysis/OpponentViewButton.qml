import QtQuick
import Velquarin

// Opens the next opponent's line-up, and shows the price until it has been paid.
Button {
    objectName: "view-opponent"
    glyph: "search"
    text: Scene.TeamAnalysingV2.analyzeTxt
    priceType: price > 0 ? "Gem" : ""
    price: Scene.TeamAnalysingV2.analyzeCost
    onTapped: Scene.TeamAnalysingV2.StartAnalyze()
}
