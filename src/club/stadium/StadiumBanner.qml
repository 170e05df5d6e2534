import QtQuick
import QtQuick.Layouts
import Velquarin

// A stadium's picture with its name. Its children stand at the other end of the name's line.
Item {
    id: banner

    // A StadiumManagerItem of a view state.
    required property var stadium
    property alias nameSize: name.size
    property bool highlighted: false
    default property alias content: line.data

    Picture {
        anchors.fill: parent
        key: banner.stadium.banner
        cover: true
        radius: Theme.radius
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        border.color: banner.highlighted ? Theme.lime : Theme.edgeBright
        border.width: banner.highlighted ? 4 : 1
        gradient: Gradient {
            GradientStop { position: 0.6; color: Qt.alpha(Theme.night, 0) }
            GradientStop { position: 1; color: Qt.alpha(Theme.night, 0.92) }
        }
    }
    RowLayout {
        id: line

        anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
        anchors { margins: 20; bottomMargin: 12 }

        Label {
            id: name

            Layout.fillWidth: true
            text: banner.stadium.stadiumName
            size: 26
            bold: true
            fit: true
        }
    }
}
