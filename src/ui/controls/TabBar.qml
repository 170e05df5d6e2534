import QtQuick
import Velquarin

// A row or column of tabs that scrolls when it is too long. `tabs` is an array or model of
// { key, text, picture (optional), alert (optional) }; journeys find a tab as "tab-<key>".
Rectangle {
    id: bar

    property alias tabs: repeater.model
    property string current
    property bool vertical: false

    signal picked(string key)

    implicitWidth: vertical ? 256 : grid.implicitWidth + 2 * Theme.gap
    implicitHeight: vertical ? grid.implicitHeight + 2 * Theme.gap : Theme.touch
    radius: vertical ? Theme.radius : height / 2
    color: Qt.alpha(Theme.well, 0.85)
    border.color: Theme.edge

    Flickable {
        id: scroller

        anchors.fill: parent
        anchors.margins: bar.vertical ? Theme.gap : 0
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        contentWidth: Math.max(width, grid.width)
        contentHeight: grid.height
        flickableDirection: Flickable.AutoFlickIfNeeded
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // A row begins at the right.
        onContentWidthChanged: contentX = contentWidth - width

        Grid {
            id: grid

            anchors.left: parent.left
            columns: bar.vertical ? 1 : 100

            Repeater {
                id: repeater

                Tab {
                    required property var modelData

                    objectName: "tab-" + modelData.key
                    width: bar.vertical ? scroller.width : implicitWidth
                    text: modelData.text
                    picture: modelData.picture ?? ""
                    alert: modelData.alert ?? false
                    selected: modelData.key === bar.current
                    onTapped: bar.picked(modelData.key)
                }
            }
        }
    }
}
