import QtQuick
import Velquarin

// One tab: a white pill while it is selected.
TapArea {
    id: tab

    property string text
    // A picture key, shown before the text.
    property string picture
    property bool selected: false
    property bool alert: false
    // In a column, tabs with pictures line up at their start.
    property bool centered: true
    property int size: 22
    property int padding: Theme.margin

    implicitWidth: content.implicitWidth + 2 * padding
    implicitHeight: Theme.touch
    Accessible.role: Accessible.PageTab
    Accessible.name: text

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 5
        anchors.bottomMargin: 5
        radius: height / 2
        color: Qt.alpha(Theme.white, tab.selected ? 1 : 0)

        AlertDot {
            anchors.margins: 2
            active: tab.alert
        }
    }
    Row {
        id: content

        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: tab.centered ? Math.round((tab.width - width) / 2) : tab.padding
        spacing: Theme.gap

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            visible: key !== ""
            key: tab.picture
            size: 36
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: tab.text
            size: tab.size
            bold: true
            color: tab.selected ? Theme.black : Theme.white
        }
    }
}
