import QtQuick
import QtQuick.Layouts
import Velquarin

// The first screen: the next match, and a tile for each part of the game.
Item {
    // Shares a row's width with its neighbours in proportion to `share`.
    component HomeTile: CanvasSwitcher {
        property real share: 1

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 100 * share
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: 20
        spacing: Theme.space

        RowLayout {
            spacing: Theme.space

            NextMatchTile {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 210
            }
            HomeTile {
                canvasType: "Formation"
                title: "ترکیب تیم"
                note: "قدرت " + Scene.FormationOverall.overallPower
                tint: Theme.blue

                BestCardsFan { anchors.fill: parent }
            }
            HomeTile {
                canvasType: "Pack"
                title: "بسته‌ها"
                note: Scene.PackManager.freeChances > 0 ? Scene.PackManager.freeChances + " شانس رایگان" : ""
                alert: Scene.PackManager.alertObj
                picture: "art/pack"
                tint: Theme.violet
                onTapped: Scene.StarterAnalyticsLogger.LogPackButtonClick()
            }
        }
        RowLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: 184
            spacing: Theme.space

            HomeTile {
                canvasType: "Club"
                title: "باشگاه"
                picture: "art/stadium"
                tint: Theme.teal
                onTapped: Scene.StarterAnalyticsLogger.LogClubButtonClick()
            }
            HomeTile {
                canvasType: "Tournament"
                title: "تورنمنت"
                picture: "art/trophy"
                tint: Theme.amber
                onTapped: Scene.StarterAnalyticsLogger.LogTournamentButtonClick()
            }
            HomeTile {
                canvasType: "Standing"
                title: "رتبه‌بندی"
                picture: "art/podium"
                tint: Theme.blue
                onTapped: Scene.StarterAnalyticsLogger.LogLeaderboardButtonClick()
            }
            HomeTile {
                canvasType: "TransferWindows"
                title: "نقل و انتقالات"
                picture: "art/transfer"
                tint: Theme.violet
            }
            HomeTile {
                canvasType: "Prize"
                title: "قرعه‌کشی"
                picture: "art/gift"
                tint: enabled ? Theme.rose : Theme.edge
                enabled: Scene.PrizeManager.headerButton
                alert: Scene.PrizeManager.alert
                note: enabled ? "" : "به‌زودی"
            }
            NowruzBanner {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 150
            }
        }
    }

    NowruzDecorations {}
}
