pragma Singleton
import QtQuick
import Velquarin

// The one table of main screens.
QtObject {
    // For each CanvasType: its `view`, the screen that going `back` leads to, and `bare` if it has no header.
    readonly property var table: ({
        Home: { view: "Home" },
        Formation: { view: "GamePlanScreen", back: "Home" },
        Compotiton: { view: "CompetitionScreen", back: "Home" },
        Pack: { view: "PackScreen", back: "Home" },
        TransferWindows: { view: "TransferWindowsScreen", back: "Home" },
        Club: { view: "ClubScreen", back: "Home" },
        Stadium: { view: "StadiumScreen", back: "Club" },
        Staff: { view: "StaffScreen", back: "Club" },
        Fuse: { view: "FuseScreen", back: "Club" },
        Standing: { view: "LeaderboardScreen", back: "Home" },
        Tournament: { view: "TournamentScreen", back: "Home" },
        Starter: { view: "Starter", bare: true },
        Campaign: { view: "CampaignScreen", back: "Home" },
        Prize: { view: "PrizeScreen", back: "Home" },
        Account: { view: "AccountScreen", back: "Home" },
        Settings: { view: "SettingsScreen", back: "Home" },
    })

    readonly property var current: table[Scene.CanvasManager.current] ?? null

    function goBack() {
        if (!Layers.goBack() && current?.back)
            Scene.CanvasManager.SwitchCanvas(current.back);
    }
}
