import QtQuick
import Velquarin

// One league's leaderboard badges. One that was never won is faded.
Well {
    id: item

    required property var modelData

    component Badge: Column {
        id: badge

        property string medal
        property string caption
        property int count

        width: 64

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            key: "medals/" + badge.medal
            size: 56
            opacity: badge.count > 0 ? 1 : 0.15
        }
        Label {
            objectName: badge.medal
            width: parent.width
            text: badge.count
            bold: true
            color: badge.count > 0 ? Theme.gold : Theme.quiet
            align: Label.Center
        }
        Label {
            width: parent.width
            text: badge.caption
            size: Theme.small
            color: Theme.quiet
            align: Label.Center
        }
    }

    implicitWidth: 236
    implicitHeight: 184

    Picture {
        id: logo

        anchors { top: parent.top; left: parent.left; margins: 10 }
        key: item.modelData.logo
        size: 44
    }
    Label {
        anchors { left: logo.right; right: parent.right; margins: Theme.gap; verticalCenter: logo.verticalCenter }
        text: item.modelData.name
        bold: true
        fit: true
    }
    Row {
        anchors { bottom: parent.bottom; bottomMargin: 10; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.gap

        Badge { medal: "weekly"; caption: "هفتگی"; count: item.modelData.weekly }
        Badge { medal: "monthly"; caption: "ماهانه"; count: item.modelData.monthly }
        Badge { medal: "season"; caption: "فصلی"; count: item.modelData.season }
    }
}
