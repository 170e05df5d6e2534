import QtQuick
import QtQuick.Layouts
import Velquarin

// The set-up of a new club: the emblem and the list of steps, beside the step that is showing.
Item {
    id: starter

    readonly property int current: Scene.StarterManager.panelIndex
    readonly property var steps: [
        { text: "نام سرمربی", view: "StarterNameStep" },
        { text: "انتخاب باشگاه", view: "StarterClubStep" },
        { text: "شروع بازی", view: "StarterFinishStep" },
    ]

    // A step that comes is a new layer under the finger, as a screen or a dialog is: the second tap of a double tap
    // that brought it must not act on it.
    onCurrentChanged: InputGuard.layerChanged()

    BackHandler { onBack: Scene.StarterManager.LastPanel() }
    Row {
        anchors.centerIn: parent
        spacing: 56

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 360
            spacing: Theme.space

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                key: "art/logo"
                size: 260
            }
            Repeater {
                model: starter.steps

                StarterStepMark {
                    required property var modelData
                    required property int index

                    width: parent.width
                    number: index + 1
                    text: modelData.text
                    done: index < starter.current
                    highlighted: index === starter.current
                }
            }
        }
        Panel {
            width: 720
            height: 608
            radius: 28
            border.color: Theme.edgeBright

            Loader {
                anchors.fill: parent
                anchors.margins: 2 * Theme.space
                source: starter.steps[starter.current].view + ".qml"
                onLoaded: fade.fadeIn()

                CanvasSmoothActivator { id: fade }
            }
            IconButton {
                objectName: "back"
                anchors { top: parent.top; left: parent.left; margins: Theme.space }
                visible: starter.current > 0
                glyph: "chevron-right"
                Accessible.name: "بازگشت"
                onTapped: Scene.StarterManager.LastPanel()
            }
        }
    }
}
