import QtQuick
import Velquarin

// Another club: who they are, beside their eleven, their trophies or their badges.
Sheet {
    id: sheet

    readonly property var profile: Scene.ViewUserAccountManager

    objectName: "public-profile"
    title: profile.isAi ? "آنالیز حریف" : "پروفایل سرمربی"
    onDismissed: profile.Close()
    tools: TabBar {
        id: tabs

        visible: !sheet.profile.isAi
        tabs: [
            { key: "eleven", text: "ترکیب" },
            { key: "trophies", text: "جام‌ها" },
            { key: "badges", text: "نشان‌ها" },
        ]
        current: "eleven"
        onPicked: key => current = key
    }

    PublicProfileSummary {
        id: summary

        anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
        width: 300
    }
    Item {
        anchors { top: parent.top; bottom: parent.bottom; left: summary.right; right: parent.right }
        anchors.leftMargin: Theme.space

        LineUpPitch {
            anchors.fill: parent
            visible: tabs.current === "eleven"
            cards: sheet.profile.onBoardPlayers
        }
        ProfileTrophiesManager {
            anchors.fill: parent
            visible: tabs.current === "trophies"
            cabinet: sheet.profile.trophies
        }
        Grid {
            id: badges

            anchors.fill: parent
            visible: tabs.current === "badges"
            columns: 4
            spacing: Theme.gap

            Repeater {
                model: sheet.profile.badges

                ProfileBadgeItem {
                    width: Math.floor((badges.width + badges.spacing) / badges.columns) - badges.spacing
                    height: Math.floor((badges.height + badges.spacing) / 3) - badges.spacing
                }
            }
        }
    }
}
