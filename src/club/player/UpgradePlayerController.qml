import QtQuick
import Velquarin

// One level-up button: it adds this much experience for as many training tokens.
Button {
    required property int totalXP

    objectName: "train-" + totalXP
    kind: Button.Primary
    priceType: "TToken"
    price: totalXP
    Accessible.name: "تمرین " + totalXP
    onTapped: Scene.PlayerDetailsManager.UpgradePlayer(totalXP)
}
