import QtQuick
import QtQuick.Layouts
import Velquarin

// The view of AnalyzeFreeTokenHandler.
Panel {
    id: card

    readonly property var token: Scene.AnalyzeFreeTokenHandler

    tint: Theme.teal

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.space
        spacing: Theme.space

        Picture {
            Layout.fillWidth: true
            Layout.fillHeight: true
            key: "art/analysis"
        }
        Label {
            Layout.fillWidth: true
            text: "توکن آنالیز رایگان"
            size: Theme.strong
            bold: true
            align: Label.Center
        }
        ProgressRing {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 168
            Layout.preferredHeight: 168
            value: card.token.fill

            Picture {
                anchors.centerIn: parent
                key: "icons/AnalyzeToken"
                size: 96
            }
        }
        Button {
            objectName: "claim-token"
            Layout.fillWidth: true
            visible: card.token.claimButton
            kind: Button.Gold
            text: card.token.timerTxt
            onTapped: card.token.Claim()
        }
        Label {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch
            visible: !card.token.claimButton
            text: card.token.timerTxt
            bold: true
            fit: true
            align: Label.Center
        }
    }
}
