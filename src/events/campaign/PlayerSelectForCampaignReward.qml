import QtQuick
import Velquarin

// One player or member of staff of the reward picker.
TapArea {
    id: choice

    required property var modelData
    required property int index

    objectName: "choice-" + index
    onTapped: Scene.CampaignRewardManager.SelectToCache(index)

    Panel {
        anchors.fill: parent
        highlighted: Scene.CampaignRewardManager.selected === choice.index
        tint: highlighted ? Theme.blue : Theme.well
    }

    RewardHandler {
        anchors.centerIn: parent
        reward: choice.modelData
        size: look === "Player" ? 280 : 168
        showsCaption: look !== "Player"
        captionWidth: parent.width - Theme.space
        rowSpacing: Theme.gap
    }
}
