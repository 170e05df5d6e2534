import QtQuick
import QtQuick.Layouts
import Velquarin

// The team of the week: its crest and countdown beside what its players bring.
Dialog {
    objectName: "team-of-the-week"
    title: "تیم هفته"
    panelWidth: 1000
    onDismissed: Scene.TOWPanel.Active(false)

    RowLayout {
        spacing: Theme.margin

        Panel {
            Layout.preferredWidth: 300
            Layout.preferredHeight: 340
            tint: Theme.blue

            Picture {
                anchors.centerIn: crest
                size: 270
                key: "art/glow"
                opacity: 0.6
            }
            Picture {
                id: crest

                anchors { top: parent.top; topMargin: 2 * Theme.space; horizontalCenter: parent.horizontalCenter }
                size: 196
                key: Scene.TOWPanel.logo
            }
            Column {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.space }

                Label {
                    width: parent.width
                    text: Scene.TOWPanel.teamName
                    size: Theme.title
                    bold: true
                    fit: true
                    align: Label.Center
                }
            }
        }
        ColumnLayout {
            spacing: Theme.space

            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Label {
                    anchors { fill: parent; margins: Theme.margin }
                    text: Scene.TOWPanel.description
                    size: 22
                    markup: true
                    wrap: true
                }
            }
            Chip {
                Layout.alignment: Qt.AlignHCenter
                glyph: "clock"
                text: Scene.TOWPanel.endLabel
                size: Theme.strong
                tint: Theme.gold
            }
        }
    }
}
