import QtQuick
import Velquarin

// A campaign's steps on their progress line, opened at the first reward that is still to be claimed.
ScrollList {
    id: line

    property real segmentWidth: 176
    readonly property real slotHeight: (height - Theme.touch) / 2

    orientation: ListView.Horizontal
    spacing: 0
    openingIndex: Scene.CampaignLoader.focus
    model: Scene.CampaignLoader.items

    delegate: CampaignItem {
        required property var modelData

        width: line.segmentWidth
        height: line.height
        step: modelData
        slotHeight: line.slotHeight
        isLast: step.numberOfDay === line.count
    }
}
