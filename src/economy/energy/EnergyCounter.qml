import QtQuick
import Velquarin

// The user's energy, and the time until its next point. A tap opens the refill panel.
TapArea {
    objectName: "energy"
    implicitWidth: row.width + 2 * Theme.space
    implicitHeight: Theme.touch
    Accessible.name: "انرژی"
    onTapped: Scene.BuyEnergyManager.Open()

    Well {
        anchors { fill: parent; topMargin: 2; bottomMargin: 2 }
    }
    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gap

        Picture {
            size: 36
            key: "icons/Energy"
        }
        EnergyPips { anchors.verticalCenter: parent.verticalCenter }
        Label {
            objectName: "energy-timer"
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touch
            text: Scene.EnergyManager.timerTxt
            bold: true
            ltr: true
            align: Label.Center
        }
    }
}
