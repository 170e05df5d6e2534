import QtQuick
import Velquarin

// The timed contests: tournament events on one tab, and raids on the other.
Page {
    title: "رویدادها"
    tools: TabBar {
        id: kinds

        tabs: [{ key: "events", text: "تورنومنت‌ها" }, { key: "raids", text: "نبردها" }]
        current: "events"
        onPicked: key => current = key
    }

    component Cards: ScrollList {
        anchors.fill: parent
        orientation: ListView.Horizontal
        spacing: Theme.space
    }

    Cards {
        id: events

        visible: kinds.current === "events"
        model: Scene.TournamentManager.banners
        delegate: TournamentBanner {
            width: Math.max(296, (events.width + events.spacing) / Math.max(3, events.count) - events.spacing)
            height: events.height
        }
    }
    // The raids are made only when their tab is chosen.
    Loader {
        anchors.fill: parent
        active: !events.visible
        sourceComponent: Cards {
            id: raids

            model: Scene.FootballRaidManager.cards
            delegate: FootballRaidItem {
                width: (raids.width - 2 * raids.spacing) / 3
                height: raids.height
            }
        }
    }
    EmptyState {
        objectName: "noTournament"
        anchors.centerIn: parent
        visible: (events.visible ? Scene.TournamentManager.banners : Scene.FootballRaidManager.cards).count === 0
        glyph: "trophy"
        text: events.visible ? "فعلاً تورنومنتی برگزار نمی‌شود" : "فعلاً نبردی برگزار نمی‌شود"
        hint: "به‌زودی دوباره سر بزنید."
    }

    Loader {
        active: Scene.TournamentLoader.panel
        sourceComponent: TournamentSheet {}
    }
    Loader {
        active: Scene.FootballRaidController.panel
        sourceComponent: FootballRaidSheet {}
    }
    Loader {
        active: Scene.FootballRaidFinish.panel
        sourceComponent: FootballRaidFinishDialog {}
    }
}
