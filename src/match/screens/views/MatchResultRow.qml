import QtQuick
import Velquarin

// One statistic: a bar grows from the middle towards each side's figure, and the longer one is lit.
Item {
    id: row

    required property var modelData
    readonly property real homeShare: Math.max(0, modelData.homeShare)
    readonly property real awayShare: modelData.homeShare < 0 ? 0 : 1 - homeShare
    property real growth: 0

    width: 480
    height: 57

    component Share: ProgressBar {
        required property real share

        y: 38
        width: row.width / 2 - 3
        height: 9
        value: share * row.growth
        tint: share > 0.5 ? Theme.lime : Theme.edgeBright
    }

    NumberAnimation on growth { from: 0; to: 1; duration: 900; easing.type: Easing.OutCubic }
    Label {
        width: row.width
        y: 4
        text: row.modelData.title
        align: Label.Center
        color: Theme.quiet
    }
    Label {
        anchors.left: parent.left
        text: row.modelData.home
        ltr: true
        size: Theme.strong
        bold: true
    }
    Label {
        anchors.right: parent.right
        text: row.modelData.away
        ltr: true
        size: Theme.strong
        bold: true
    }
    Share {
        x: row.width - width
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        share: row.homeShare
    }
    Share { share: row.awayShare }
}
