import QtQuick
import QtQuick.Layouts
import Velquarin

// One event: its terms and the way to take part, beside its board or its prizes.
Sheet {
    id: sheet

    readonly property var event: Scene.TournamentLoader

    objectName: "event"
    title: event.title
    onDismissed: event.ClosePanel()
    tools: TabBar {
        id: pages

        tabs: [{ key: "board", text: "جدول" }, { key: "prizes", text: "جوایز" }]
        current: "board"
        onPicked: key => current = key
    }

    Panel {
        id: terms

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 460

        ColumnLayout {
            anchors { fill: parent; margins: 12 }
            spacing: 12

            WebPicture {
                Layout.fillWidth: true
                Layout.fillHeight: true
                address: sheet.event.imageUrl
                fallback: sheet.event.icon
                cover: true
                radius: Theme.smallRadius
            }
            TournamentTimer {
                Layout.fillWidth: true
                text: sheet.event.timerTxt
                phase: sheet.event.phase
            }
            ConditionLines {
                Layout.fillWidth: true
                title: "امتیاز هر بازی فصل در این تورنومنت"
                item: Scene.TournamentReward.leaderboardConditionsItem
            }
            ContestFigure {
                objectName: "playerPoints"
                title: "امتیاز شما"
                value: sheet.event.playerPoints
                size: Theme.title
                accent: Theme.lime
            }
            Button {
                objectName: "signup"
                Layout.fillWidth: true
                visible: sheet.event.signupPanel
                enabled: sheet.event.phase !== "Ended"
                kind: Button.Primary
                text: "ثبت نام"
                priceType: "Gem"
                price: sheet.event.cost
                onTapped: sheet.event.RegisterTournament()
            }
            Button {
                objectName: "play"
                Layout.fillWidth: true
                visible: !sheet.event.signupPanel
                kind: sheet.event.phase === "Running" ? Button.Primary : Button.Secondary
                glyph: "ball"
                text: "شروع مسابقه"
                onTapped: sheet.event.FindMatch()
            }
        }
    }
    Panel {
        anchors { fill: parent; leftMargin: terms.width + Theme.space }

        LeaderboardTable {
            anchors { fill: parent; margins: 12 }
            visible: pages.current === "board"
            board: Scene.TournamentLeaderboardManager
            emptyHint: sheet.event.phase === "Ended" ? "" : "ثبت نام کنید و اولین نفر باشید."
        }
        ScrollGrid {
            id: prizes

            anchors { fill: parent; margins: 6 }
            visible: pages.current === "prizes"
            minimumCellWidth: 180
            cellHeight: 196
            model: Scene.TournamentReward.items
            delegate: Item {
                id: prize

                required property var modelData

                width: prizes.cellWidth
                height: prizes.cellHeight

                Well {
                    anchors { fill: parent; margins: 6 }

                    RankMedal {
                        anchors { top: parent.top; left: parent.left; margins: Theme.gap }
                        rank: prize.modelData.rank
                    }
                    RewardHandler {
                        anchors { centerIn: parent; verticalCenterOffset: 12 }
                        reward: prize.modelData.rewards
                        size: 84
                    }
                }
            }
        }
    }
}
