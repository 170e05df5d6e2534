import QtQuick
import QtQuick.Layouts
import Velquarin

// The card of one kind of raid. A tap joins it, or enters the one that the user is in.
TapArea {
    id: item

    required property var modelData

    objectName: "raid-" + modelData.raidType
    pressedScale: 0.98
    Accessible.name: modelData.title
    onTapped: Scene.FootballRaidManager.Open(modelData.raidType)

    Panel {
        anchors.fill: parent
        highlighted: item.modelData.isJoined
    }
    ColumnLayout {
        anchors { fill: parent; margins: 10 }
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            text: item.modelData.title
            size: Theme.title
            bold: true
            fit: true
            align: Label.Center
        }
        FootballRaidTerms { card: item.modelData }
        Button {
            Layout.fillWidth: true
            kind: item.modelData.isJoined ? Button.Primary : Button.Gold
            text: item.modelData.enter
            priceType: item.modelData.isJoined ? "" : item.modelData.enterResourceType
            price: item.modelData.enterFee
            onTapped: item.tapped()
        }
    }
}
