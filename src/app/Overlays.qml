import QtQuick
import Velquarin

// Everything that opens over the screen and its header, from the bottom up. A view exists only while it shows.
Item {
    component Layer: Loader {
        required property string view
        required property bool shown
        // Its coming and going holds back the second tap of a double tap from what it covers or uncovers. A toast,
        // which takes no taps, covers nothing.
        property bool takesTaps: true

        anchors.fill: parent
        active: shown
        source: view + ".qml"
        onActiveChanged: if (takesTaps) InputGuard.layerChanged()
    }

    // The match.
    Layer { view: "MatchScreen"; shown: Scene.MatchVisualManager.panel && !Scene.MatchSimulateIntro.panel }
    Layer { view: "MatchIntro"; shown: Scene.MatchSimulateIntro.panel }
    Layer { view: "MatchResult"; shown: Scene.MatchResultUI.panel }

    // Modals move into this layer, where the one opened last lies on top.
    Item {
        id: dialogs

        anchors.fill: parent
        Component.onCompleted: Layers.dialogs = dialogs
    }

    // Modals that more than one screen opens.
    Layer { view: "FinishDialog"; shown: Scene.CompetitionFinishRewards.panel }
    Layer { view: "ExperienceDialog"; shown: Scene.MatchSquadExpManager.panel }
    Layer { view: "NationalTeamSheet"; shown: Scene.NationalTeamSelector.panel }
    Layer { view: "EnergyDialog"; shown: Scene.BuyEnergyManager.lowEnergyPanel }
    Layer { view: "TOWDialog"; shown: Scene.TOWPanel.panel }
    Layer { view: "PlayerDetailsSheet"; shown: Scene.PlayerDetailsManager.panel }
    Layer { view: "SellPlayerDialog"; shown: Scene.SellPlayerManager.panel }
    Layer { view: "StatsViewerDialog"; shown: Scene.StatsViewer.panel }
    Layer { view: "ShopManager"; shown: Scene.CanvasManager.shop }
    Layer { view: "NoEnofCoinDialog"; shown: Scene.NoEnofCoinManager.panel }
    Layer { view: "PackReveal"; shown: Scene.PackOpenManager.panel }
    Layer { view: "PackRevealTen"; shown: Scene.PackOpenManager10X.panel }
    Layer { view: "BoosterFuseDialog"; shown: Scene.BoosterFuseManager.panel }
    Layer { view: "AddOnSuccessDialog"; shown: Scene.AddOnSuccessPanel.successPanel }
    Layer { view: "InboxDialog"; shown: Scene.ServerMessagesManager.panel }
    Layer { view: "ConfirmPaymentDialog"; shown: Scene.ConfirmPaymentManager.panel }
    Layer { view: "PublicProfile"; shown: Scene.ViewUserAccountManager.panel }
    Layer { view: "ClubChooser"; shown: Scene.SwitchTeamManager.panel }
    Layer { view: "RewardedVideo"; shown: Scene.TimedAdPanel.panel }
    Layer { view: "RateDialog"; shown: Scene.AppReviewManager.rateDialog }
    Layer { view: "CommentDialog"; shown: Scene.AppReviewManager.commentDialog }

    // Above the dialogs.
    Layer { view: "RestrictionNotice"; shown: Scene.BanUserManager.panel }
    Layer { view: "BusyOverlay"; shown: Scene.LoadingPanel.panel && !Scene.NationalTeamSelector.panel }
    Layer { view: "LoadingScreen"; shown: Scene.ConnectionPanel.panel }
    Layer { view: "ClockLostNotice"; shown: Scene.GetCurrentTime.panel }
    Layer { view: "DisconnectNotice"; shown: Scene.DisconnectPanel.panel }
    Layer { view: "MaintenanceNotice"; shown: Scene.MaintanceManager.panel }
    Layer { view: "UpdateNotice"; shown: Scene.VersionController.panel }
    Layer { view: "Toast"; shown: Scene.LocalNotificationManager.item; takesTaps: false }
}
