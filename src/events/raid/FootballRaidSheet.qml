import QtQuick
import Velquarin

// The raid that the user is in, in four tabs.
Sheet {
    objectName: "raid"
    title: Scene.FootballRaidController.card.title
    onDismissed: Scene.FootballRaidController.Close()
    tools: TabBar {
        tabs: [
            { key: "Main", text: "نبرد" },
            { key: "Table", text: "جدول" },
            { key: "TableReward", text: "جوایز" },
            { key: "Roles", text: "قوانین" },
        ]
        current: Scene.FootballRaidsMenuManager.current
        onPicked: key => Scene.FootballRaidsMenuManager.SwitchTo(key)
    }

    Panel {
        anchors.fill: parent

        Loader {
            anchors { fill: parent; margins: Theme.space }
            sourceComponent: ({ Main: overview, Table: table, TableReward: prizes, Roles: rules })[
                Scene.FootballRaidsMenuManager.current]
        }
    }

    Component {
        id: overview

        FootballRaidOverview {}
    }
    Component {
        id: table

        FootballRaidTable {}
    }
    Component {
        id: prizes

        Item {
            FootballRaidTerms {
                id: terms

                anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                width: 460
                card: Scene.FootballRaidController.card
            }
            ScrollList {
                anchors { fill: parent; leftMargin: terms.width + Theme.margin }
                spacing: 6
                model: Scene.FootballRaidController.rewards
                delegate: FootballRaidRow {
                    id: place

                    required property var modelData

                    entry: modelData.holder

                    RewardHandler {
                        reward: place.modelData.reward
                        size: 40
                        inline: true
                    }
                }
            }
        }
    }
    Component {
        id: rules

        ScrollColumn {
            spacing: Theme.margin

            Repeater {
                model: [
                    ["fans", "با پرداخت ورودی به گروهی از مربیان می‌پیوندید. نبرد با تکمیل ظرفیت گروه آغاز می‌شود."],
                    ["ball", "تا پایان زمان نبرد، هر بازی فصل شما در لیگ، جام حذفی یا تورنومنت در جدول آن ثبت می‌شود."],
                    ["star", "برد ۳ امتیاز و مساوی ۱ امتیاز دارد."],
                    ["table", "در امتیاز برابر، تفاضل گل، سپس گل زده بیشتر و سپس بازی کمتر رتبه را تعیین می‌کند."],
                    ["lock", "پس از رسیدن به سقف بازی یا سقف باخت، امتیازتان می‌ماند ولی بازی تازه‌ای حساب نمی‌شود."],
                    ["gift", "پس از پایان نبرد دوباره وارد آن شوید، جایزه رتبه خود را بگیرید و نبرد تازه‌ای آغاز کنید."],
                ]

                ContestRule {
                    required property var modelData

                    glyph: modelData[0]
                    text: modelData[1]
                    size: Theme.strong
                }
            }
        }
    }
}
