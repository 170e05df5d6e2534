import QtQuick
import Velquarin

// Shows while the user's side has the ball. After a shot, its ring fills until it can be used again.
Item {
    id: shoot

    readonly property bool isCooling: Scene.ManualInputController.isShootOnCooldown

    width: 108
    height: 113
    visible: Scene.ManualInputController.shootButton
    // A carrier in a duel is too busy to shoot.
    opacity: Scene.MatchVisualManager.frame.challenger >= 0 ? 0.5 : 1

    Button {
        objectName: "shoot"
        anchors.fill: parent
        radius: width / 2
        kind: Button.Primary
        text: "شوت"
        size: Theme.title
        enabled: !shoot.isCooling
        onTapped: Scene.ManualInputController.OnShootButtonClicked()
    }
    Loader {
        width: shoot.width
        height: width
        active: shoot.isCooling

        sourceComponent: ProgressRing {
            value: Scene.ManualInputController.shootButtonImage
            thickness: 7
        }
    }
}
