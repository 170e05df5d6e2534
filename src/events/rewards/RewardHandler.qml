import QtQuick
import Velquarin

// One reward of any kind: its picture above its caption or, with `inline`, beside it.
Grid {
    id: slot

    // A RewardItem of a view state. Without one, the slot is hidden.
    property var reward: null
    // The height of the picture.
    property real size: 72
    property int textSize: Theme.strong
    property real captionWidth: Math.max(140, 1.3 * size)
    property bool showsCaption: true
    property bool inline: false

    readonly property string look: reward?.look ?? "None"
    readonly property var roles: ({ Headcoach: "سرمربی", TrainingCoach: "مربی تمرین", Doctor: "دکتر تیم" })
    readonly property string caption: {
        if (look === "None" || look === "Special")
            return reward?.amount ?? "";
        const count = Number(reward.amount);
        if (look === "Resource")
            return String(count);
        if (count > 1)
            return `انتخاب از ${count}`;
        return look === "Player" ? reward.playerCardController.playerName : reward.staff.staffName;
    }

    objectName: "reward"
    visible: look !== "None"
    columns: inline ? 2 : 1
    columnSpacing: Theme.gap
    horizontalItemAlignment: Grid.AlignHCenter
    verticalItemAlignment: Grid.AlignVCenter

    Loader {
        sourceComponent: slot.look === "Player" ? card : slot.look === "Staff" ? badge : icon
    }

    Label {
        objectName: "amount"
        width: Math.min(implicitWidth, slot.captionWidth)
        visible: slot.showsCaption
        text: slot.caption
        size: slot.look === "Resource" ? slot.textSize : Math.min(slot.textSize, Theme.body)
        bold: true
        fit: true
    }

    Component {
        id: icon

        WebPicture {
            size: slot.size
            address: slot.reward?.iconUrl ?? ""
            fallback: slot.reward?.icon ?? ""
        }
    }

    Component {
        id: card

        PlayerCardController {
            width: slot.size / 1.4
            card: slot.reward?.playerCardController ?? null
            opensDetails: false
        }
    }

    Component {
        id: badge

        Item {
            width: slot.size
            height: slot.size + role.height / 2

            StaffSmallItem {
                size: slot.size
                member: slot.reward?.staff ?? null
                showsName: false
            }
            Chip {
                id: role

                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                text: slot.roles[slot.reward?.rewardType] ?? ""
                visible: text !== ""
                size: slot.size > 100 ? Theme.body : Theme.small
                filled: true
                tint: Theme.gold
            }
        }
    }
}
