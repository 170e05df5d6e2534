import QtQuick
import QtQuick.Layouts
import Velquarin

// The user's place in a raid that has finished, with its prize.
Dialog {
    id: dialog

    readonly property var finish: Scene.FootballRaidFinish
    readonly property bool hasPrize: finish.reward.look !== "None"

    objectName: "raid-finish"
    title: finish.title + " به پایان رسید"
    onDismissed: finish.Close()

    GlowingCrest {
        Layout.alignment: Qt.AlignHCenter
        key: dialog.hasPrize ? "art/trophy" : "art/podium"
    }
    RowLayout {
        spacing: Theme.space

        ContestFigure {
            objectName: "pos"
            title: "رتبه شما"
            value: dialog.finish.pos || "—"
            size: Theme.hero
            accent: Theme.lime
        }
        ContestFigure {
            title: "جایزه"
            value: dialog.hasPrize ? "" : "0"
            size: Theme.hero

            RewardHandler {
                anchors { centerIn: parent; verticalCenterOffset: -12 }
                reward: dialog.finish.reward
                size: 52
                textSize: 40
                inline: true
            }
        }
    }
    Button {
        objectName: "claim"
        Layout.fillWidth: true
        visible: dialog.finish.rewardButton
        kind: Button.Primary
        glyph: "gift"
        text: "دریافت جایزه"
        onTapped: dialog.finish.ClaimReward()
    }
    Button {
        objectName: "new-raid"
        Layout.fillWidth: true
        visible: !dialog.finish.rewardButton
        kind: Button.Gold
        text: "نبرد جدید"
        priceType: dialog.finish.newRaidType
        price: dialog.finish.newRaid
        onTapped: dialog.finish.StartNewFootballRaid()
    }
}
